/*
 * Runs the cycle of falling objects. A loop calls `gameTick`, which waits until a mission is
 * running, an object is due and none is in play; it then settles the ended object and starts a
 * timer that spawns the next. The end of an object arrives as `GAME.nextDebris`, which empties
 * `currentObject` and marks the next as due. `planMission` has to come before the first
 * scheduling, because `plan_` is used unchecked.
 */
#include "game/scene/gameScene/Spawner.h"

#include "game/scene/gameScene/Baby.h"
#include "game/scene/gameScene/Chest.h"
#include "game/scene/gameScene/Coin.h"
#include "game/scene/gameScene/Debris.h"
#include "game/scene/gameScene/Eagle.h"
#include "game/scene/gameScene/Missions.h"
#include "game/scene/gameScene/PickUp.h"
#include "game/scene/gameScene/PlayField.h"
#include "game/scene/gameScene/PowerUp.h"
#include "game/scene/gameScene/Scoring.h"
#include "game/scene/gameScene/TutorialCard.h"
#include "game/scene/gameScene/layers.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

namespace {

/// The tutorial step that introduces the traps.
constexpr int trapStep = 5;

} // namespace

Spawner::Spawner(Visit& visit) : visit_(visit) {
    visit.root.loop.start(
        visit.scope, [this] { gameTick(); }, gameLoop);
    // Every kind of object ends with this message, but only debris counts towards a hits or points
    // mission.
    visit.on(GAME.nextDebris, [this](const NextDebris& ended) {
        const GameMode mode = visit_.mission->game_mode;
        if (ended.isDebris && (mode == GameMode::hits || mode == GameMode::points))
            visit_.missions->countProgress(1);
        currentObject = nullptr;
        // Marks the next object as due without spawning it. The scoring and the goal test wait for
        // a `gameTick` that finds the mission running.
        spawnPending_ = true;
        visit_.status.showScore = ended.showScore;
    });
}

const Debris* Spawner::currentDebris() const {
    // The cast gives null both for an empty `currentObject` and for an object of another kind, so
    // callers need a single test.
    return dynamic_cast<const Debris*>(currentObject.get());
}

void Spawner::planMission() {
    Root& root = visit_.root;
    const auto step = visit_.inTutorial ? std::optional(root.data.get(keys::tutorialStep)) : std::nullopt;
    plan_.emplace(*visit_.mission, visit_.status, root.random, step);
}

void Spawner::start() {
    spawnPending_ = true;
    visit_.status.showScore = false;
}

void Spawner::stop() {
    // Once scheduled, an object exists only in the timer, with `spawnPending_` already false.
    // Clearing the flag alone would still let it drop.
    spawnTimer_.cancel();
    spawnPending_ = false;
}

void Spawner::gameTick() {
    const bool inMission = visit_.bonusState == BonusState::none && visit_.status.isMissionRunning();
    updateZoneLine(inMission);
    // `currentObject` is still empty while the delay runs. It is the cleared flag that keeps the
    // following ticks from starting a second timer.
    if (inMission && spawnPending_ && !currentObject)
        scheduleNextObject();
}

void Spawner::updateZoneLine(bool inMission) const {
    using enum PlayField::ZoneLine;
    if (!inMission || visit_.mission->game_mode != GameMode::zone || visit_.tutorial->isOpen())
        return visit_.field->showZoneLine(hidden);
    const Debris* debris = currentDebris();
    // `y` grows downwards, so the line lights up once the debris has sunk to `ZONE_Y`. With no
    // debris in play, or a pie or trap instead, it is off.
    visit_.field->showZoneLine(debris && debris->spotY() >= visit_.root.constants[ZONE_Y] ? on : off);
}

void Spawner::scheduleNextObject() {
    spawnPending_ = false;
    // The ended object is scored before the end test, so that the last hit of a mission still
    // counts.
    if (visit_.status.showScore)
        visit_.scoring->scoreHit();
    if (visit_.missions->endIfOver())
        return;
    const Duration delay = plan_->nextDelay();
    // The kind is settled before the delay, so a shield won or lost while the timer runs no longer
    // affects it.
    const DropKind kind = plan_->nextKind(visit_.field->hasShield());
    spawnTimer_ = visit_.steps.after(delay, [this, kind] { spawn(kind); });
}

void Spawner::spawn(DropKind kind) {
    switch (kind) {
    case DropKind::powerUp:
        return spawnPowerUp();
    case DropKind::pie:
        return spawnPie();
    case DropKind::trap:
        return spawnTrap();
    case DropKind::chest:
        return spawnChest();
    case DropKind::debris:
        return dropDebris();
    }
}

void Spawner::spawnPowerUp() {
    // `givePowerUp` must hold a value whenever the plan deals a power-up, as it is dereferenced
    // unchecked.
    drop(visit_.root.make<PowerUp>(*visit_.status.givePowerUp, visit_.field->playAtlas), layer::powerUp);
    logGoodDrop("Power Up");
}

void Spawner::spawnPie() {
    Root& root = visit_.root;
    drop(root.make<PickUp>(root.random.pick(visit_.mission->pickups), visit_.field->playAtlas), layer::pie);
    // Pies and chests reset this count and `spawnDebris` raises it, so it holds the debris dropped
    // since the last of either.
    visit_.status.debrisSinceCollect = 0;
    logGoodDrop("Pie");
}

void Spawner::spawnTrap() {
    Root& root = visit_.root;
    const auto& traps = visit_.mission->traps;
    // The tutorial's trap step shows the traps in turn: with two of them, the indexes run 0, 1, 0.
    // Other missions draw at random. The list must not be empty.
    const TrapRecord& trap =
        plan_->tutorialStep() == trapStep ? traps[trapAlt_++ % traps.size()] : root.random.pick(traps);
    if (trap.image == TrapKind::eagle)
        drop(root.make<Eagle>(trap), layer::trap);
    else
        drop(root.make<Baby>(trap), layer::trap);
    visit_.status.debrisSinceTrap = 0;
    visit_.logMissionEvent("Drop Eagle");
}

void Spawner::spawnChest() {
    // The post-increment hands over the number of chests made before this one, 0 for the first.
    drop(visit_.root.make<Chest>(visit_.data.objectData.chest, visit_.status.chests++, visit_.data.treasureTable),
         layer::chest);
    visit_.status.debrisSinceCollect = 0;
    logGoodDrop("Chest");
}

void Spawner::dropDebris() {
    // Only drops from the mission's cycle hide the banner; a direct call of `spawnDebris` leaves
    // it alone.
    visit_.field->hudBanner->alpha = 0;
    spawnDebris();
}

void Spawner::spawnDebris() {
    Root& root = visit_.root;
    const bool inBonus = visit_.bonusState == BonusState::playing;
    const DebrisRecord& record =
        inBonus ? visit_.data.objectData.bonusDebris() : root.random.pick(visit_.mission->debris);
    drop(root.make<Debris>(record, visit_.field->playAtlas, visit_.data.dropSounds, inBonus), layer::debris, 1);
    ++visit_.status.debrisSinceTrap;
    ++visit_.status.debrisSinceCollect;
}

// Does without `drop`, so `currentObject` stays as it is and a coin never holds up the next
// object.
void Spawner::spawnCoin(Point at, int reward) {
    const auto coin =
        visit_.root.make<Coin>(visit_.data.objectData.coin, visit_.status.coins++, visit_.field->coinAtlas, reward);
    coin->setPosition(at);
    coin->z = layer::coin;
    visit_.sceneGroup.insert(coin);
}

void Spawner::drop(const Ref<Element>& object, float layer, float clearance) {
    // With a height of 200, the default clearance of 0.5 starts the object 100 above the top edge,
    // and debris with its clearance of 1 starts 200 above.
    object->setPosition(visit_.root.centerX, visit_.root.screenTop - clearance * object->contentHeight());
    object->z = layer;
    visit_.sceneGroup.insert(object);
    currentObject = object;
}

void Spawner::logGoodDrop(std::string_view kind) const {
    visit_.logMissionEvent("Drop Good Object:level");
    visit_.root.GameAnalytics().log({.event_id = "Drop Good Object:object", .area = std::string(kind)});
}

} // namespace game
