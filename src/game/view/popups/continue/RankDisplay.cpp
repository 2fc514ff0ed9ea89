/*
 * Shows a state's badge and a ring that fills towards the goal of its next rank, and raises the
 * rank when a game's points pass that goal. currentLevel_ drives it all: it picks the goal, the
 * text and whether the progress shows. addPoints either draws the points or goes through
 * raiseRank, which hides the ring and caption, after which the new badge and glow fade in or the
 * win is handed on. Call show before that and leave at the end.
 */
#include "game/view/popups/continue/RankDisplay.h"

#include "game/data/Campaign.h"
#include "game/view/popups/continue/fades.h"
#include "game/view/vEndPanel.h"
#include "game/view/vStateButton.h"
#include "game/view/vStateProgress.h"

#include <fmt/core.h>

namespace game {

RankDisplay::RankDisplay(Root& root, const std::string& stateKey)
    : View(root), stateKey_(stateKey), glow_(newButtonGlow(root)), progress_(add<vStateProgress>()),
      state_(add<vStateButton>(stateKey, root.campaign().us_states.at(stateKey).name)),
      newRankLvl_(here().newImage("img/rankup_popup.png", {0, -0.34f * H})), nextLevel_(here().newGroup()),
      currentLevel_(std::clamp(state_->level, 1, TOTAL_LEVELS)) {
    fitWidth(*state_, 0.4f * W);
    // The glow shares the ring's centre and goes in at index 0, behind the ring and badge.
    state_->y = glow_->y = progress_->y;
    fitWidth(*glow_, 0.7f * W);
    insertAt(0, *glow_);
    newRankLvl_->name = "newRankLvl";
    fitWidth(*newRankLvl_, 0.2f * W);

    // On a wide screen the badge reaches further down.
    nextLevel_->y = std::max(-0.06f * H, state_->y + 0.55f * state_->contentHeight());
    root.display.in(nextLevel_).newText("TO NEXT LEVEL:", cartonSix, 32);
    nextLvlAmt_ = root.display.in(nextLevel_).newText("", cartonSix, 45, "FF0"_rgb);
    nextLvlAmt_->y = 0.04f * H;
    nextLevel_->isVisible = currentLevel_ < TOTAL_LEVELS;
    if (nextLevel_->isVisible)
        showPoints(0);

    glow_->alpha = state_->alpha = newRankLvl_->alpha = nextLevel_->alpha = 0;
}

int RankDisplay::stateGoal() const {
    // Ranks count from 1 and the list from 0. The clamp in the constructor keeps the index within
    // 0 to TOTAL_LEVELS - 1.
    return root.campaign().sizeClassOf(stateKey_).levels.at(currentLevel_ - 1).goal;
}

void RankDisplay::show(Callback onShown) {
    scope().to(*nextLevel_, fadeTo(1));
    scope().to(*progress_, fadeTo(1));
    scope().to(*state_, fadeTo(1), std::move(onShown));
}

bool RankDisplay::addPoints(int points) {
    if (currentLevel_ == TOTAL_LEVELS)
        return false;
    // The points are the game's total, not an increase. With a goal of 500, 500 only fills the
    // ring and 501 raises the rank; a further call would then be measured against the next goal.
    if (points <= stateGoal()) {
        showPoints(points);
        return false;
    }
    raiseRank();
    if (currentLevel_ == TOTAL_LEVELS) {
        // raiseRank has set the new level without saving it. No coins are paid on this path, so it
        // saves for itself once the reward is owed.
        stateWonReward_.emplace(root, scope(), STATE_LEVELMAX_REWARD);
        root.data.save();
        return true;
    }
    payCoins(root, STATE_LEVELUP_REWARD);
    scope().to(*newRankLvl_, fadeTo(1));
    scope().to(*glow_, fadeTo(1));
    return false;
}

void RankDisplay::showStateName(bool shown) {
    state_->showTitle(shown);
}

void RankDisplay::showPoints(int points) {
    nextLvlAmt_->setText(fmt::format("{}/{}", points, stateGoal()));
    // The cast keeps the fraction: half the goal gives half the frames.
    progress_->setProgress(static_cast<double>(points) * vStateProgress::frames / stateGoal());
}

void RankDisplay::raiseRank() {
    // Must come before the increment below, since stateGoal() follows currentLevel_.
    bankPoints_ = stateGoal();
    root.data.set(keys::campaignProgress, stateKey_, ++currentLevel_);

    state_->lvlAmt->setText(currentLevel_);
    state_->updateColor(currentLevel_);
    state_->max->isVisible = currentLevel_ == TOTAL_LEVELS;
    progress_->isVisible = nextLevel_->isVisible = false;
}

void RankDisplay::leave(Duration ringDelay, Duration badgeDelay) {
    Tween swellAway = fadeTo(0, ringDelay);
    // The scale at which the ring would span 0.9 * W: a ring 300 wide grows threefold when W is
    // 1000.
    swellAway.scale = 0.9f * W / progress_->contentWidth();
    scope().to(*progress_, swellAway);
    scope().to(*glow_, fadeTo(0, ringDelay));
    scope().to(*state_, fadeTo(0, badgeDelay));
    scope().to(*nextLevel_, fadeTo(0, badgeDelay));
    scope().to(*newRankLvl_, fadeTo(0, badgeDelay));
}

} // namespace game
