#pragma once

#include "game/utils/CoinsDue.h"
#include "game/view/View.h"

namespace game {

class vStateButton;
class vStateProgress;

/// A state's badge in its ring, and how far a game has come towards the next rank. It starts transparent.
class RankDisplay : public View {
public:
    RankDisplay(Root& root, const std::string& stateKey);

    int currentLevel() const { return currentLevel_; }
    /// The goal that the points have passed, or 0.
    int bankPoints() const { return bankPoints_; }

    void show(Callback onShown = {});
    /// Points above the goal raise the rank by one and save it with its coins; the rest is dropped. The top rank's
    /// coins are owed then, and paid by a screen of its own. Tells whether this has won the state.
    bool addPoints(int points);
    /// Once the state has been won.
    CoinsDue& stateWonReward() { return *stateWonReward_; }
    void leave(Duration ringDelay, Duration badgeDelay);
    /// The state's name on the badge.
    void showStateName(bool shown);

private:
    int stateGoal() const;
    void showPoints(int points);
    void raiseRank();

    const std::string stateKey_;
    /// Takes the ring's place when the rank rises.
    const Ref<DisplayObject> glow_;
    const Ref<vStateProgress> progress_;
    const Ref<vStateButton> state_;
    const Ref<Image> newRankLvl_;
    /// The caption and the amount.
    const Ref<Group> nextLevel_;
    Ref<Text> nextLvlAmt_;
    int currentLevel_;
    int bankPoints_ = 0;
    std::optional<CoinsDue> stateWonReward_;
};

} // namespace game
