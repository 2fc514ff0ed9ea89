/*
 * Fits the group of daily rewards to the screen under a starred title, and closes by the return
 * button or the back key.
 */
#include "game/view/popups/DailyPopup.h"

#include "game/view/backdrop.h"

namespace game {

DailyPopup::DailyPopup(Root& root) : View(root) {
    setPosition(root.screenLeft, root.screenTop);
    z = 15;
    shell_.addBackdrop();
    const auto returnButton = shell_.addReturnButton(PopupShell::Corner::bottom, [this] { close(); });
    shell_.onBackKey([this] { close(); });

    const auto title = newStarredTitle(root, "DAILY REWARD", 100);
    title->setPosition(W / 2, 1.5f * returnButton->contentHeight());
    insert(title);

    dailyRewardGroup_ = add<vDayRewardGroup>();
    fitWidth(*dailyRewardGroup_, 0.9f * W);
    // Comes after the fitting, because the offset depends on the scaled height.
    dailyRewardGroup_->setPosition(W / 2, H / 2 + 0.1f * dailyRewardGroup_->contentHeight());
}

void DailyPopup::close() {
    // Disabled first, so that no reward can be taken while the popup closes.
    dailyRewardGroup_->disable();
    shell_.close();
}

} // namespace game
