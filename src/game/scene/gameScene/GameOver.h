#pragma once

#include "game/scene/gameScene/OpenPopups.h"
#include "game/utils/AdWait.h"

namespace game {

class Offers;
class Sharing;
struct DayReward;

/// Opens the game-over hub, and does what its buttons ask for.
class GameOver {
public:
    GameOver(Visit& visit, OpenPopups& popups, Sharing& sharing, Offers& offers);

    void openGameOver();
    /// Closes the hub, and the continue popup under it, for another scene.
    void leaveFor(std::string_view scene, bool force = false, SceneParameters parameters = {});

private:
    void onGameOverButton(std::string_view buttonName);
    void replay();
    void openGacha();
    void openGift();
    /// Moves the forced tutorial on, if it stands at `step`, and tells whether it did.
    bool completeForcedStep(int step);
    void openDaily();
    void onDailyRewardButton(const DayReward& day);
    void adForCoins();
    void onAdCoins();

    Visit& visit_;
    Root& root_;
    OpenPopups& popups_;
    Sharing& sharing_;
    Offers& offers_;
    AdWait adWait_{root_, visit_.scene.scope()};
};

} // namespace game
