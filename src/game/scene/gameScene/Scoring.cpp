/*
 * Scores in two stages: a hit leaves pending points in the status, and `applyScore` or `scoreHit`,
 * called from outside, later moves them into the score and the HUD. Events from the falling
 * objects drive the first stage and the effects. Anything but a sweet hit tends to clear the
 * combo, and only `scoreHit` raises it.
 */
#include "game/scene/gameScene/Scoring.h"

#include "game/scene/gameScene/Missions.h"
#include "game/scene/gameScene/PlayField.h"
#include "game/scene/gameScene/Scenery.h"
#include "game/scene/gameScene/Spawner.h"
#include "game/scene/gameScene/layers.h"
#include "game/view/skeletons.h"
#include "game/view/vEffects.h"
#include "game/view/vHud.h"
#include "plugins/Leaderboards/Leaderboards.h"

#include <fmt/format.h>

namespace game {

namespace {

// How often a hit knocks a coin loose.
constexpr double sweetCoinChance = 0.5;
constexpr double plainCoinChance = 0.3;

constexpr float pointsRise = 85;

// Each effect is a single object, so a new event takes it away from an earlier one that is still
// playing.
void playAt(tidemark::spineWrapper& effect, std::string_view animation, Point at) {
    effect.setPosition(at);
    effect.alpha = 1;
    effect.play(animation);
}

} // namespace

Scoring::Scoring(Visit& visit) : visit_(visit) {
    buildHitEffects();

    visit.on(GAME.hitDebris, [this](const HitDebris& hit) { onHit(hit); });
    visit.on(GAME.disappear,
             [&effects = *visit.effects](Point at) { effects.createEffect(*effects.disappearEmitter, at); });
    // The dust keeps the event's x but is drawn at the top of the ground.
    visit.on(GAME.dust, [this](Point at) {
        visit_.scenery->shakeBackground();
        playAt(*impactEffect_, "appear", {at.x, visit_.field->groundTop()});
    });
    visit.on(GAME.bubbleBurst, [this](Point at) {
        visit_.root.audio.sfx(SFX.powerUpDestroy);
        playAt(*bubbleBurstEffect_, "appear", at);
        clearCombo();
    });
    visit.on(GAME.crush, [this] { clearCombo(); });
    visit.on(GAME.crushPie, [this] { clearCombo(); });
    visit.on(GAME.crushChest, [this] {
        --visit_.status.chests;
        clearCombo();
    });
    visit.on(GAME.powerup, [this](const PowerOn& power) { onPowerUp(power.type); });
}

void Scoring::buildHitEffects() {
    Root& root = visit_.root;
    hitEffect_ = newHiddenSkeleton(root, "hitfx", {.mixTime = 0});
    impactEffect_ = newHiddenSkeleton(root, "impact", {.sheet = tidemark::spineSheet("spine/hitfx"), .mixTime = 0});
    bubbleBurstEffect_ = newHiddenSkeleton(root, "bubble_burst", {.mixTime = 0});
    fitWidth(*hitEffect_, root.screenWidth);
    fitWidth(*impactEffect_, root.screenWidth);
    impactEffect_->z = layer::impact;
    hitEffect_->z = bubbleBurstEffect_->z = layer::hitEffect;
    visit_.sceneGroup.insert(impactEffect_, hitEffect_, bubbleBurstEffect_);
}

void Scoring::onHit(const HitDebris& hit) {
    Root& root = visit_.root;
    GameStatus& status = visit_.status;
    const bool inZoneMission = visit_.mission->game_mode == GameMode::zone;
    // In a zone mission a plain hit brings no progress, points or coin, only its effect and the
    // loss of the combo.
    const bool counts = hit.multi || !inZoneMission;

    // This must precede `setPoints` below, since it also zeroes the pending points.
    if (!hit.multi)
        clearCombo();
    playAt(*hitEffect_, hit.multi ? "sweet" : "standard", hit.at);
    if (!counts)
        return;

    if (inZoneMission)
        visit_.missions->countProgress(1);
    // Testing for equality reports the achievement once, as the count passes 100.
    if (++status.stopped == 100)
        root.Leaderboards().achieve("Stop100");
    status.setPoints(hitPoints(hit.at.y, root.screenHeight), hit.multi);
    if (chance(root.random, hit.multi ? sweetCoinChance : plainCoinChance))
        visit_.spawner->spawnCoin(hit.at);
}

// Points not yet applied are lost too: a later `scoreHit` finds 0 and returns.
void Scoring::clearCombo() {
    visit_.hud->multiplierTxt->setText("");
    visit_.status.setPoints(0, false);
    visit_.status.resetMulti();
}

void Scoring::scoreHit() {
    GameStatus& status = visit_.status;
    if (status.points <= 0)
        return;
    applyScore();
    // Taking the flag lets one sweet hit raise the combo once at most.
    if (!std::exchange(status.bonus, false))
        return;
    if (status.hasMulti())
        visit_.hud->multiplierTxt->setText(fmt::format("Combo x{} ", status.multiplier));
    // Raised last, so the label shows the multiplier as it stood for this hit.
    status.addMulti();
}

void Scoring::applyScore() {
    GameStatus& status = visit_.status;
    vHud& hud = *visit_.hud;
    if (status.points <= 0)
        return;
    // Before the HUD is filled, so that the remaining points below include this hit. With a goal
    // of 500 and a level score of 520 the text stays at 0.
    status.updateScore();

    if (visit_.mission->game_mode == GameMode::points) {
        hud.remainingAmt->setText(status.objectRemaining);
        hud.remainingTxt->setText(std::max(0, visit_.mission->goal - status.levelScore()));
    }
    hud.addScoreTxt->setText(fmt::format("+{}", status.points));
    hud.scoreAmt->setText(status.score);
    hud.scoreAmtShadow->setText(status.score);
    hud.stoppedAmt->setText(status.stopped);

    // Back to the start first, or each new label would begin where the last one rose to.
    hud.scoreEffect->y = POINT_POSITION * visit_.root.screenHeight;
    popUp(*hud.scoreEffect, hud.scoreEffect->y - pointsRise);
    popUp(*hud.multiEffect, hud.multiEffect->y);
    if (status.hasMulti()) {
        hud.sweetTxt->play("appear");
        hud.sweetTxt->alpha = 1;
    }
}

void Scoring::popUp(DisplayObject& label, float y) {
    // An earlier fade-out may still be waiting and would hide the new text. The label is in after
    // 200 ms, starts to go at 450 and is gone at 850.
    label.cancelTransitions();
    visit_.scope.to(label, {.time = 200ms, .y = y, .alpha = 1});
    visit_.scope.to(label, {.time = 400ms, .delay = 450ms, .alpha = 0});
}

void Scoring::onPowerUp(Power type) {
    visit_.root.audio.sfx(SFX.powerUpCollect);
    // The shield gets only its sound here.
    if (type != Power::doublePoints)
        return;
    visit_.status.doublePoints = true;
    // Without this, the first power-up's timer would cut the second one short. The timer is a
    // step, so it stands still during a pause.
    visit_.doublePointsTimer.cancel();
    visit_.doublePointsTimer = visit_.steps.after(POWERUP_TIME, [this] { endDoublePoints(); });
}

void Scoring::endDoublePoints() {
    visit_.status.doublePoints = false;
    visit_.root.dispatcher.send(GAME.poweroff, {Power::doublePoints});
}

} // namespace game
