#pragma once

#include "game/scene/gameScene/OpenPopups.h"
#include "game/utils/AdWait.h"

namespace game {

struct ContinuePressed;

/// Opens the continue popup, sells the continue, and takes the mission up again where it stood.
class ContinueOffer {
public:
    /// `onOver` is called when the popup has made way for the game-over hub.
    ContinueOffer(Visit& visit, OpenPopups& popups, Callback onOver);

    void openContinueOffer(bool skipOffer, int oldHiScore);

private:
    void onContinueButton(const ContinuePressed& pressed);
    void buyContinue(int cost);
    void watchAd();
    void endAdWait();
    void decline();
    /// Does nothing once the offer has ended.
    void levelContinue();

    Visit& visit_;
    Root& root_;
    PopupSlot<ContinuePopup>& popup_;
    PopupSlot<ElectionPopup>& election_;
    Callback onOver_;
    AdWait adWait_{root_, visit_.scene.scope()};
};

} // namespace game
