/*
 * Leads from the hero's end to the game-over hub. A crush notes the picture to share; the failed
 * mission settles timers and the high score, then opens the continue offer two seconds later.
 * `endGame` opens the hub and picks an offer for it, with the old high score kept from the
 * failure. The back key works through the popups that lie over one another.
 */
#include "game/scene/gameScene/Ending.h"

#include "game/scene/gameScene/Debris.h"
#include "game/scene/gameScene/Hitter.h"
#include "game/scene/gameScene/Missions.h"
#include "game/scene/gameScene/Pause.h"
#include "game/scene/gameScene/PlayField.h"
#include "game/scene/gameScene/Scenery.h"
#include "game/scene/gameScene/Spawner.h"
#include "game/view/popups/ContinuePopup.h"
#include "game/view/popups/GachaPopup.h"
#include "game/view/popups/GameOverPopup.h"
#include "game/view/popups/GenericPopup.h"
#include "game/view/popups/GiftPopup.h"
#include "game/view/popups/RewardPopup.h"
#include "game/view/popups/SharePopup.h"
#include "game/view/popups/SocialPopup.h"
#include "game/view/vEffects.h"
#include "plugins/Leaderboards/Leaderboards.h"

namespace game {

namespace {

/// The jingle that suits each location's music.
constexpr std::pair<std::string_view, std::string_view> jingles[] = {
    {"desert_day_sunny_loop", SFX.fail_02},     {"home_alone_loop", SFX.fail_02},
    {"electro_swing_loop", SFX.fail_02},        {"red_carpet_sax_loop", SFX.fail_02},
    {"sixties_austin_bossa_loop", SFX.fail_03}, {"military_camp_loop", SFX.fail_03},
    {"desert_night_kitsch_loop", SFX.fail_03},  {"big_mama_loop", SFX.fail_03}};

} // namespace

Ending::Ending(Visit& visit) : visit_(visit), root_(visit.root) {
    visit.on(GAME.crush, [this](const Crush& crush) { onCrush(crush); });
    visit.missions->failed.connect(visit.scope, [this] { failMission(); });
    visit.pause->backKey.connect(visit.scope, [this] { return onBackKey(); });
}

void Ending::onCrush(const Crush& crush) {
    if (!crush.isTrap) {
        visit_.logMissionEvent("Crushed by Object");
        // There may be no debris at hand, and then the picture stays as it was.
        if (const Debris* debris = visit_.spawner->currentDebris())
            sharing_.shareImageId = debris->imageID();
        return;
    }
    visit_.hitter->hitterFlash->fillColor = "f00"_rgb;
    if (!crush.isBaby)
        visit_.effects->createEffect(*visit_.effects->featherEmitter, crush.at);
    visit_.logMissionEvent(crush.isBaby ? "Baby Crying" : "Killed Eagle");
    sharing_.shareImageId = crush.isBaby ? "baby" : "eagle_naked";
}

void Ending::failMission() {
    GameStatus& status = visit_.status;
    // The first failure sets `chances`, so a later one skips the offer. The timers are only paused
    // while an offer is to come, since a continue may need them again.
    const bool skipOffer = status.chances > 0;
    status.chances = 1;
    for (const Handle& timer : {visit_.doublePointsTimer, visit_.survivalTimer})
        skipOffer ? timer.cancel() : timer.pause();
    visit_.minuteTimer.cancel();

    visit_.logMissionEvent("Failed Mission:crushed", status.stopped);
    visit_.logMissionEvent("Failed Mission:points", status.score);
    visit_.logMissionEvent("Failed Mission:time", status.sessionMins);
    // Must run before the offer opens, which is given `oldHiScore_`.
    recordHighScore();

    root_.runtime.audio.channel(root_.audio.currentBackgroundChannel).fadeOut(250ms);
    failJingle();
    visit_.steps.after(2s, [this, skipOffer] {
        root_.audio.sfx(SFX.missionFail);
        continueOffer_.openContinueOffer(skipOffer, oldHiScore_);
    });
    preloaded_ = preload(root_, "crush");
}

void Ending::failJingle() const {
    // Music without an entry fails in silence.
    for (const auto& [music, jingle] : jingles)
        if (music == visit_.scenery->currentLocation().music)
            root_.audio.sfx(jingle);
}

void Ending::recordHighScore() {
    const int score = visit_.status.score;
    // The old score is kept before it is overwritten: 1200 against 900 saves 1200 and leaves 900
    // here for the popups. An equal score is no record.
    oldHiScore_ = root_.data.get(keys::hiScore);
    if (score <= oldHiScore_)
        return;
    root_.data.set(keys::hiScore, score);
    root_.Leaderboards().score("highscore", score);
    root_.data.save();
}

void Ending::endGame() {
    visit_.status.hasAgents = visit_.field->hasShield();
    gameOver_.openGameOver();
    offers_.chooseOffer(oldHiScore_);
    preloaded_ = preload(root_, "gameOver");
    root_.data.save();
}

bool Ending::onBackKey() {
    // The continue popup stays open beneath the later ones, so without it the key isn't handled
    // here.
    if (!popups_.continues)
        return false;
    // What holds touches back holds the key back too. The daily reward and Election Central hear it themselves.
    if (root_.dispatcher.blocksTouches() || popups_.daily || popups_.election)
        return true;

    // The order matters: a popup opened over the hub is asked before the hub, and the hub before
    // the continue offer. A popup that can't be left yet still uses up the key.
    if (popups_.generic) {
        offers_.dismissPromotion();
    } else if (popups_.gacha) {
        if (popups_.gacha->canBeLeft())
            popups_.gacha.close();
    } else if (popups_.gift) {
        if (popups_.gift->canBeLeft())
            popups_.gift.close();
    } else if (popups_.share) {
        popups_.share.close();
    } else if (popups_.social) {
        popups_.social.close();
    } else if (popups_.reward) {
        popups_.reward.close();
    } else if (popups_.gameOver) {
        if (!popups_.trivia && !popups_.gameOver->isForcingATap())
            gameOver_.leaveFor("selectState");
    } else if (popups_.continues->isOffering()) {
        // Has the same effect as a press of the skip button, through `onContinueButton`.
        root_.dispatcher.send(ContinuePopup::result, {"skipButton"});
    }
    return true;
}

} // namespace game
