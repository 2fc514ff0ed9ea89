/*
 * Stops and restarts play as a whole: step timers, game loop, physics and audio. The pause button,
 * the app's return and the back key lead to `GAME.pause`, which holds play and opens the popup.
 * Resuming sends `GAME.resume`, whose countdown runs play again at its end. A continue enters the
 * same countdown without a popup, and `continueResume_` tells the end which case it was.
 */
#include "game/scene/gameScene/Pause.h"

#include "engine/Runtime.h"
#include "engine/host/Speaker.h"
#include "game/scene/gameScene/Element.h"
#include "game/scene/gameScene/Scenery.h"
#include "game/scene/gameScene/Spawner.h"
#include "game/scene/gameScene/TutorialCard.h"
#include "game/view/popups/PausePopup.h"
#include "game/view/vCoinPanel.h"
#include "game/view/vHud.h"
#include "plugins/Admob/Admob.h"

namespace game {

namespace {

constexpr int countdownStart = 3;

/// Otherwise they would play on at the next visit.
void dropPausedSounds(engine::Audio& audio) {
    // Channels count from 1, so the last one is `channelCount` itself.
    for (int number = 1; number <= engine::Speaker::channelCount; ++number)
        if (audio.channel(number).isPaused())
            audio.channel(number).stop();
}

} // namespace

Pause::Pause(Visit& visit) : visit_(visit) {
    visit.sceneGroup.insert(visit.hud->pauseBtn);
    cButtonEnlarge(*visit.hud->pauseBtn, visit.scope.guard(onTap([this] { requestPause(); })));
    // The app's return pauses the game, so that the player comes back to the popup and not into
    // moving play.
    visit.root.runtime.system.connect(visit.scope, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::resume)
            requestPause();
    });

    // `homeButton` leaves the scene without `runPlay`, so the next visit has to release the loop
    // and physics itself.
    visit.on(GAME.init, [this] { runPlay(); });
    visit.on(GAME.pause, [this] { pauseGame(); });
    visit.on(GAME.resume, [this] { countdownStep(countdownStart); });
    visit.on(PausePopup::result, [this](const Pressed& pressed) { onPauseButton(pressed.buttonName); });
    visit.on(ANDROID.back, [this] { onBackKey(); });
}

bool Pause::isInPlay() const {
    return (visit_.status.isMissionRunning() && !visit_.tutorial->isOpen()) || visit_.bonusState == BonusState::playing;
}

// `gamePaused_` stays true through the countdown, so a tap during "3, 2, 1" sends no second pause.
void Pause::requestPause() {
    if (isInPlay() && !gamePaused_)
        visit_.root.dispatcher.send(GAME.pause);
}

void Pause::pauseGame() {
    Root& root = visit_.root;
    holdPlay();
    // Before the button's sound, which would otherwise be paused with the rest.
    root.runtime.audio.pause();
    root.audio.sfx(SFX.pauseButton);
    popup_ = root.make<PausePopup>();
    visit_.scene.removeWithScene(popup_);
    popup_->open();
}

void Pause::holdPlay() {
    gamePaused_ = true;
    visit_.steps.pause();
    visit_.root.loop.pause(gameLoop);
    visit_.root.runtime.physics.pause();
}

void Pause::runPlay() {
    gamePaused_ = false;
    visit_.steps.resume();
    visit_.root.loop.resume(gameLoop);
    visit_.root.runtime.physics.start();
    visit_.root.runtime.audio.resume();
}

void Pause::onPauseButton(std::string_view buttonName) {
    Root& root = visit_.root;
    // `closePopup` empties `popup_`, so a second answer from the same popup ends here.
    if (!popup_)
        return;
    if (buttonName == "resumeButton") {
        resumeFromPopup();
    } else if (buttonName == "homeButton") {
        closePopup();
        dropPausedSounds(root.runtime.audio);
        root.trackHelp.setSeenHelp(false);
        root.renderScene("selectState");
    } else if (buttonName == "turnOnMusic") {
        // Music that is still fading out would count as playing.
        root.runtime.audio.channel(root.audio.currentBackgroundChannel).setVolume(0);
        visit_.scenery->playMusic();
    }
}

void Pause::closePopup() {
    std::exchange(popup_, nullptr)->close();
}

void Pause::resumeFromPopup() {
    closePopup();
    visit_.root.dispatcher.send(GAME.resume);
}

void Pause::countDownToContinue() {
    holdPlay();
    continueResume_ = true;
    countdownStep(countdownStart);
}

// Each step takes 500 ms, 300 in and 200 out, then calls the next: 3, 2, 1 and 0 (" GO! ") make
// two seconds. It runs on transitions because `holdPlay` has paused `visit_.steps`.
void Pause::countdownStep(int value) {
    Text& text = *visit_.hud->countDownTxt;
    visit_.hud->pauseBtn->alpha = 1;
    visit_.coinPanel->show(false);
    visit_.root.audio.sfx(value > 0 ? SFX.countMid : SFX.countEnd);
    text.setText(value > 0 ? std::to_string(value) : " GO! ");
    text.alpha = 0;
    text.setScale(0.5f);
    visit_.scope.to(text, {.time = 300ms, .scale = 1, .alpha = 1});
    visit_.scope.to(text, {.time = 200ms, .delay = 300ms, .alpha = 0}, [this, value] {
        if (value > 0)
            countdownStep(value - 1);
        else
            endCountdown();
    });
}

void Pause::endCountdown() {
    runPlay();
    visit_.root.dispatcher.send(GAME.avatarResume);
    // Clearing the flag keeps the next ordinary pause from starting the spawner again.
    if (!std::exchange(continueResume_, false))
        return;
    visit_.resumeTimers();
    visit_.root.Admob().load();
    visit_.spawner->start();
}

// The tutorial swallows the key, then the popups may take it. During a countdown it does nothing,
// as `popup_` is empty and `requestPause` refuses.
void Pause::onBackKey() {
    if (visit_.tutorial->isOpen() || backKey.emit())
        return;
    if (popup_)
        resumeFromPopup();
    else
        requestPause();
}

} // namespace game
