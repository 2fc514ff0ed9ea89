#pragma once

#include "game/scene/gameScene/ContinueOffer.h"
#include "game/scene/gameScene/GameOver.h"
#include "game/scene/gameScene/Offers.h"
#include "game/scene/gameScene/Sharing.h"
#include "game/utils/preload.h"

namespace game {

/// All that follows a crush: the high score, the offer to continue, and the game-over hub with its popups.
class Ending {
public:
    explicit Ending(Visit& visit);

private:
    void onCrush(const Crush& crush);
    void failMission();
    void failJingle() const;
    void recordHighScore();
    void endGame();
    /// Gives the key to the frontmost popup, and tells whether there is one.
    bool onBackKey();

    Visit& visit_;
    Root& root_;
    /// As it stood before the last failure.
    int oldHiScore_ = 0;
    /// For the popups that may open next.
    HeldImages preloaded_;

    OpenPopups popups_{visit_};
    Sharing sharing_{visit_, popups_};
    Offers offers_{visit_, popups_, sharing_};
    GameOver gameOver_{visit_, popups_, sharing_, offers_};
    ContinueOffer continueOffer_{visit_, popups_, [this] { endGame(); }};
};

} // namespace game
