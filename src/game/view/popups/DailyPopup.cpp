#include "game/view/popups/DailyPopup.h"

#include "game/view/backdrop.h"

namespace game {

DailyPopup::DailyPopup(Root& root) : View(root) {
    const auto bkg = newBackdrop(root);
    bkg->setAnchor({0, 0});
    cButton(*bkg);

    const auto returnButton = root.display.newImage("img/btn_return.png");
    returnButton->setScale(0.6f);
    returnButton->setPosition(0.55f * returnButton->contentWidth(), H - 0.55f * returnButton->contentHeight());
    shell_.addButton(returnButton, "returnButton", onTap([this] {
                         this->root.audio.sfx(SFX.selectButton);
                         close();
                     }));
    shell_.onBackKey([this] { close(); });

    const auto title = newStarredTitle(root, "DAILY REWARD", 100);
    title->setPosition(W / 2, 1.5f * returnButton->contentHeight());
    insert(bkg, returnButton, title);

    dailyRewardGroup_ = add<vDayRewardGroup>();
    fitWidth(*dailyRewardGroup_, 0.9f * W);
    dailyRewardGroup_->setPosition(W / 2, H / 2 + 0.1f * dailyRewardGroup_->contentHeight());

    setPosition(root.screenLeft, root.screenTop);
    z = 15;
}

void DailyPopup::close() {
    dailyRewardGroup_->disable();
    shell_.close();
}

} // namespace game
