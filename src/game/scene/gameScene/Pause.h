#pragma once

#include "game/scene/gameScene/Visit.h"

namespace game {

class PausePopup;

/// Stops play for the pause popup, and lets it go on through a countdown. It also has the back key.
class Pause {
public:
    explicit Pause(Visit& visit);

    /// From a pause to the end of its countdown.
    bool gamePaused() const { return gamePaused_; }
    /// Holds play for "3, 2, 1, GO!" after a continue. Then the timers run on and the next object falls.
    void countDownToContinue();

    /// The popups' turn at the back key, which comes before the pause's. Return true to keep the key.
    engine::Signal<bool()> backKey;

private:
    bool isInPlay() const;
    void requestPause();
    void pauseGame();
    void holdPlay();
    void runPlay();
    void onPauseButton(std::string_view buttonName);
    void closePopup();
    void resumeFromPopup();
    void countdownStep(int value);
    void endCountdown();
    void onBackKey();

    Visit& visit_;
    Ref<PausePopup> popup_;
    bool gamePaused_ = false;
    bool continueResume_ = false;
};

} // namespace game
