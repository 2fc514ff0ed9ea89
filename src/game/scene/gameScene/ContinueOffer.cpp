/*
 * Carries a failed mission to its continue or to the game-over hub. Each press in the popup comes
 * back through `onContinueButton`. A purchase ends in `GAME.levelContinue`, which `levelContinue`
 * hears, while a refusal makes the popup fail and leaves `onOver_` to wait for "overButton". Both
 * ways out end the wait for an advertisement first.
 */
#include "game/scene/gameScene/ContinueOffer.h"

#include "game/scene/gameScene/Missions.h"
#include "game/scene/gameScene/Pause.h"
#include "game/scene/gameScene/PlayField.h"
#include "game/scene/gameScene/Scenery.h"
#include "game/scene/gameScene/Spawner.h"
#include "game/view/popups/ContinuePopup.h"
#include "game/view/popups/ElectionPopup.h"
#include "game/view/vCoinPanel.h"
#include "game/view/vHud.h"

namespace game {

ContinueOffer::ContinueOffer(Visit& visit, OpenPopups& popups, Callback onOver)
    : visit_(visit), root_(visit.root), popup_(popups.continues), election_(popups.election),
      onOver_(std::move(onOver)) {
    visit.on(GAME.levelContinue, [this] { levelContinue(); });
}

void ContinueOffer::openContinueOffer(bool skipOffer, int oldHiScore) {
    vHud& hud = *visit_.hud;
    hud.pauseBtn->alpha = hud.goalInfo->alpha = hud.targetInfo->alpha = 0;
    visit_.coinPanel->show(true);

    const GameStatus& status = visit_.status;
    // Points go into `score` just once: with 1200 points and nothing banked it is 1200, but after
    // a continue that banked points it is 0 and `total` alone carries the 1200.
    const ContinueArgs args{.failImg = "mission_failed",
                            .chances = status.chances,
                            .stopped = status.stopped,
                            .us_state = visit_.stateKey,
                            .score = status.continueScore > 0 ? 0 : status.score,
                            .total = status.score,
                            .old_total = oldHiScore};
    popup_.onResult([this](const ContinuePressed& pressed) { onContinueButton(pressed); });
    popup_.make(args).open(skipOffer);
}

void ContinueOffer::onContinueButton(const ContinuePressed& pressed) {
    const std::string_view buttonName = pressed.buttonName;
    if (buttonName == "coinButton") {
        buyContinue(pressed.cost);
    } else if (buttonName == "watchButton") {
        watchAd();
    } else if (buttonName == "failButton") {
        decline();
    } else if (buttonName == "skipButton") {
        root_.audio.sfx(SFX.selectButton);
        decline();
    } else if (buttonName == "nextButton") {
        root_.audio.sfx(SFX.selectButton);
        popup_->next();
    } else if (buttonName == "electionButton") {
        root_.Admob().hideBanner();
        root_.audio.sfx(SFX.selectButton);
        election_.make().open();
    } else if (buttonName == "overButton") {
        popup_->hideContinue(false);
        onOver_();
    }
}

void ContinueOffer::buyContinue(int cost) {
    root_.Admob().hideBanner();
    // The balance is tested before anything is spent: 30 coins against a cost of 50 give -20, and
    // the press ends in a sound.
    const int coinsLeft = root_.data.get(keys::coins) - cost;
    if (coinsLeft < 0)
        return root_.audio.sfx(SFX.disabledButton);
    root_.audio.sfx(SFX.spendMoney);
    // Paid and saved before the event goes out, so play doesn't restart on an unsaved purchase.
    root_.data.set(keys::coins, coinsLeft);
    root_.data.save();
    visit_.logMissionEvent("Buy Continue:coins", cost);
    visit_.logMissionEvent("Buy Continue:chests", visit_.status.chests);
    visit_.coinPanel->updateCoins(coinsLeft);
    root_.dispatcher.send(GAME.levelContinue);
}

void ContinueOffer::watchAd() {
    root_.Admob().hideBanner();
    root_.audio.sfx(SFX.selectButton);
    popup_->pause();
    adWait_.start(plugins::AdReward::levelContinue, *visit_.dimmer, [this] { popup_->resume(); });
    visit_.logMissionEvent("Watched Ad to Continue", visit_.status.chests);
}

void ContinueOffer::endAdWait() {
    adWait_.end();
    // An advertisement that came later would clear the field of a running mission.
    root_.Admob().setReward(plugins::AdReward::banner);
}

void ContinueOffer::decline() {
    endAdWait();
    // The hub lifts the blocker.
    root_.dispatcher.killTouches();
    popup_->fail();
}

void ContinueOffer::levelContinue() {
    // The slot is tested first, as `isOffering` needs an open popup.
    if (!popup_ || !popup_->isOffering())
        return;
    endAdWait();
    GameStatus& status = visit_.status;
    // The points must be banked while the popup is still open.
    status.continueScore = popup_->bankPoints();
    popup_.close();

    // Debris clears itself away on the same event, so the spawner must let go of it too.
    visit_.spawner->currentObject = nullptr;
    visit_.scenery->playMusic();
    status.dead = status.done = false;
    visit_.field->placeAvatar();
    visit_.hud->goalInfo->alpha = 1;
    // Only a points mission is reset; the other modes keep their progress.
    if (visit_.mission->game_mode == GameMode::points)
        visit_.missions->resetMission();
    // Comes last, when the hero, the music and the flags are ready for play.
    visit_.pause->countDownToContinue();
}

} // namespace game
