/*
 * Runs the bonus round as a chain of timed steps on `visit_.steps`. `startBonusMode` stops the
 * spawner and clears the screen, `bonusIntro` sends the hero off and draws the rivals, and
 * `startBonusPlay` sets them walking. During play, `drop` releases an object, `onCrushed` counts
 * its hits, and `onLanded` applies the points and checks for a win. Either result goes through
 * `decide` to `finishBonusMode`, which brings the hero back and moves on. `visit_.bonusState` sees
 * to it that a round is decided once.
 */
#include "game/scene/gameScene/BonusMode.h"

#include "engine/Runtime.h"
#include "game/scene/gameScene/Avatar.h"
#include "game/scene/gameScene/Candidate.h"
#include "game/scene/gameScene/Missions.h"
#include "game/scene/gameScene/PlayField.h"
#include "game/scene/gameScene/Scoring.h"
#include "game/scene/gameScene/Spawner.h"
#include "game/scene/gameScene/TutorialCard.h"
#include "game/scene/gameScene/layers.h"
#include "game/view/skeletons.h"
#include "game/view/vCoinPanel.h"
#include "game/view/vHud.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

namespace {

constexpr int rivalPoints = 500;
/// Rivals never give the sixth, secret costume away.
constexpr int publicCostumes = 5;

} // namespace

BonusMode::BonusMode(Visit& visit) : visit_(visit) {
    visit.on(GAME.crushCandidate, [this](const CrushCandidate& candidate) { onCrushed(candidate); });
    // `Candidate::crush` reports a hit 10ms after it happens; the longer wait here lets that
    // report add its points before `applyScore` runs.
    visit.on(GAME.removeCurrent, [this] { visit_.steps.after(100ms, [this] { onLanded(); }); });
}

bool BonusMode::isFirstEver() const {
    return visit_.root.data.get(keys::tutorialStep) == 1;
}

void BonusMode::openWithBonus() {
    visit_.root.dispatcher.send(GAME.init);
    visit_.root.GameAnalytics().log({.event_id = "Start Mission", .area = "Havoc Time"});
    startBonusMode();
}

void BonusMode::startBonusMode() {
    visit_.spawner->stop();
    visit_.bonusState = BonusState::start;
    visit_.status.modeCount = 0;
    visit_.scoring->clearCombo();
    visit_.steps.after(1000ms, [this] {
        clearForBonus();
        buildBonusTarget();
        visit_.tutorial->showBefore(isFirstEver(), [this] { bonusIntro(); });
    });
}

void BonusMode::clearForBonus() {
    visit_.spawner->currentObject = nullptr;
    visit_.hud->pauseBtn->alpha = visit_.hud->scoreInfo->alpha = 1;
    visit_.hud->goalInfo->alpha = 0;
    visit_.coinPanel->show(false);
}

void BonusMode::buildBonusTarget() {
    Root& root = visit_.root;
    bonusTarget_ = root.display.newImage("img/ground_target.png", {root.centerX, visit_.field->groundTop()});
    fitWidth(*bonusTarget_, 0.4f * root.screenWidth);
    bonusTarget_->name = "bonusTarget";
    bonusTarget_->z = layer::bonusTarget;

    bonusArrow_ =
        newHiddenSkeleton(root, "arrow", {.imageDir = "spine", .defaultAnimation = "appear", .loop = Loop::yes});
    bonusArrow_->setPosition(root.centerX, root.screenTop + 0.85f * bonusArrow_->height());
    bonusArrow_->z = layer::bonusArrow;
    visit_.sceneGroup.insert(bonusTarget_, bonusArrow_);
}

void BonusMode::bonusIntro() {
    Root& root = visit_.root;
    PlayField& field = *visit_.field;
    root.GameAnalytics().log({.event_id = "Bonus Mode Start"});
    // Noted first, because removing the agents clears the hero's shield; `finishBonusMode` gives
    // it back.
    visit_.status.hasAgents = field.hasShield();
    if (visit_.status.hasAgents)
        field.heroAvatar->removeAgents();
    field.heroAvatar->leaveScene();
    // `root` and `field` are references, so `[&]` holds the objects behind them. A plain local
    // captured this way would be gone when the step runs.
    visit_.steps.after(1500ms, [&] {
        field.removeAvatar();
        root.dispatcher.send(GAME.bonusMode);
    });
    visit_.status.done = false;

    drawRivals();
    visit_.steps.after(3000ms, [this, banner = buildBonusBanner()] {
        banner->remove();
        startBonusPlay();
    });
}

Ref<DisplayObject> BonusMode::buildBonusBanner() const {
    Root& root = visit_.root;
    const auto banner =
        newSkeleton(root, "bonus_mode_intro", {.defaultAnimation = "appear", .position = root.center()});
    fitWidth(*banner, 0.6f * root.screenWidth);
    banner->z = layer::headline;
    holdWhilePaused(root, *banner);
    visit_.sceneGroup.insert(banner);
    return banner;
}

void BonusMode::drawRivals() {
    Root& root = visit_.root;
    for (const Hero& hero : root.campaign().Avatars) {
        if (hero.findCostume(visit_.field->heroSkin))
            continue;
        // The index runs from 0 to `choices - 1`: six costumes give 5 choices and the indices 0 to
        // 4, three give 0 to 2, and the first bonus mode uses 0 alone.
        const int choices = isFirstEver() ? 1 : std::min(publicCostumes, static_cast<int>(hero.costumes.size()));
        const std::string& skin = hero.costumes[root.random.between(0, choices - 1)].skin;
        rivals_.push_back({skin, hero.sex, root.runtime.assets.texture("spine/hero/" + skin + ".png")});
    }
}

void BonusMode::startBonusPlay() {
    Root& root = visit_.root;
    PlayField& field = *visit_.field;
    root.dispatcher.allowTouches();
    visit_.status.crushedCandidates = 0;
    field.moveBordersOut(visit_.data.bonusSettings.border_offset * root.screenWidth);

    // Taking the rivals out at random shuffles who gets which index, and leaves the list empty for
    // the next round. Odd indices walk to the right and even ones to the left, so the sides
    // alternate.
    for (int index = 1; !rivals_.empty(); ++index) {
        const Rival rival = takeAtRandom(rivals_, root.random);
        spawnCandidate(index, rival.skin, rival.sex);
    }
    // In front, or a rival who keeps pace with it would seem to wear the halo.
    spawnCandidate(0, field.heroSkin, field.heroSex);

    field.showBanner("mission_bonus");
    bonusArrow_->alpha = 1;
    visit_.bonusState = BonusState::playing;
}

void BonusMode::spawnCandidate(int index, const std::string& skin, Sex sex) {
    Root& root = visit_.root;
    const auto share = [&](double ofWidth) { return static_cast<int>(ofWidth * root.screenWidth); };
    // Measured from the centre, so more than half a width puts the start off screen. At a width of
    // 400 the offset is 220 to 280, which is 20 to 80 past the edge that the candidate walks in
    // from.
    const int offset = root.random.between(share(0.55), share(0.7));
    const auto candidate = root.make<Candidate>(index, skin, sex, index == 0, visit_.data.bonusSettings);
    candidate->setPosition(root.centerX - candidate->direction() * static_cast<float>(offset),
                           visit_.field->groundTop());
    candidate->z = layer::hero;
    visit_.sceneGroup.insert(candidate);
}

void BonusMode::drop() {
    if (visit_.spawner->currentObject)
        return;
    // Starts the count for this object alone: if it crushes two rivals, they bring 2 * 500 = 1000
    // points to `onLanded`.
    visit_.status.points = 0;
    visit_.spawner->spawnDebris();
}

void BonusMode::onCrushed(const CrushCandidate& candidate) {
    GameStatus& status = visit_.status;
    // Rivals still pay after the round is decided, but the own candidate counts only during play,
    // so a late hit cannot turn a win into a loss.
    if (candidate.avatarName != visit_.field->heroSkin) {
        ++status.crushedCandidates;
        status.points += rivalPoints;
        for (int coin = 0; coin < CRUSH_RIVAL_COINS; ++coin)
            visit_.spawner->spawnCoin(candidate.at, CRUSH_RIVAL_REWARD / CRUSH_RIVAL_COINS);
    } else if (visit_.bonusState == BonusState::playing) {
        status.dead = true;
        visit_.field->showBonusFailed();
        decide(BonusState::lost);
    }
}

void BonusMode::onLanded() {
    visit_.scoring->applyScore();
    visit_.spawner->currentObject = nullptr;
    checkBonusWin();
}

void BonusMode::checkBonusWin() {
    // The player's own hero is among the `Avatars`, but `drawRivals` skips it: with 6 heroes, 5
    // hits win.
    const auto rivalCount = std::ssize(visit_.root.campaign().Avatars) - 1;
    if (visit_.bonusState != BonusState::playing || visit_.status.crushedCandidates < rivalCount)
        return;
    visit_.field->showAccomplished();
    decide(BonusState::won);
}

void BonusMode::decide(BonusState result) {
    // Set before the event and the wait, so that hits and landings from here on cannot decide the
    // round again.
    visit_.bonusState = result;
    visit_.root.dispatcher.send(GAME.bonusFinish);
    visit_.root.GameAnalytics().log({.event_id = result == BonusState::won ? "Bonus Mode Win" : "Bonus Mode Fail"});
    visit_.steps.after(2500ms, [this] { finishBonusMode(); });
}

void BonusMode::finishBonusMode() {
    visit_.missions->payOut();
    visit_.coinPanel->show(true);
    bonusArrow_->remove();
    bonusTarget_->remove();

    visit_.steps.after(2000ms, [this] {
        visit_.field->placeAvatar();
        visit_.field->heroAvatar->enterScene();
        // Comes after `placeAvatar`, because it is the hero who answers `GAME.powerup`. `noCatch`
        // keeps the catch animation from cutting the entrance short.
        if (std::exchange(visit_.status.hasAgents, false))
            visit_.root.dispatcher.send(GAME.powerup, {.type = Power::bubble, .noCatch = true});
        visit_.missions->nextMissionOrBonus();
    });
}

} // namespace game
