#pragma once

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
    /// Points above the goal raise the rank by one and save it; the rest is dropped. That pays, except for the top
    /// rank, which has a screen of its own. Tells whether this has won the state.
    bool addPoints(int points);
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
};

} // namespace game
