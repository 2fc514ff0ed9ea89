#include "game/view/popups/SkipPopup.h"

#include "game/view/popups/DialogPanel.h"
#include "game/view/vCoinButton.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

SkipPopup::SkipPopup(Root& root) : View(root) {
    const bool canPay = root.data.get(keys::coins) >= RESET_STATES_COST;
    const bool canAdReset = root.data.get(keys::adReset);
    cButton(*shell_.addDimmer());

    const auto panel = add<DialogPanel>("WANT NEW STATES?");
    const auto inPanel = root.display.in(panel);
    const auto addButton = [&](const auto& button, std::string_view buttonName, float column, bool isLive) {
        // Three fit side by side.
        fitWidth(*button, 0.29f * panel->groupBkg->width());
        button->setPosition(column * 1.05f * button->contentWidth(),
                            0.5f * panel->groupBkg->height() - 0.9f * button->contentHeight());
        shell_.addButton(button, buttonName, isLive ? shell_.answer(result) : nullptr);
        if (!isLive)
            button->disable();
    };
    const auto yesButton = inPanel.make<vCoinButton2>(root, RESET_STATES_COST, "btn_green");
    addButton(inPanel.make<vSmallButton>(root, "Cancel", "small"), "noButton", -1, true);
    addButton(yesButton, "yesButton", 1, canPay);
    addButton(inPanel.make<vSmallButton>(root, "", "watch_ad"), "adButton", 0, canAdReset);

    inPanel.newText("OPEN 3 NEW STATES NOW!", cartonSix, 90, "000"_rgb);
    timeSkipAd_ = inPanel.newText("", cartonSix, 60, "aaa"_rgb);
    timeSkipAd_->y = yesButton->y - 0.85f * yesButton->contentHeight();
    timeSkipAd_->isVisible = !canAdReset;

    fitWidth(*panel, 0.8f * W);
    content_ = panel;
    setPosition(root.center());
    z = 10;
    if (canAdReset)
        root.GameAnalytics().log({.event_id = "Offered Ad"});
}

void SkipPopup::updateAdTime(std::string_view time) {
    timeSkipAd_->setText("WATCH AD TO SKIP AVAILABLE IN: " + std::string(time));
}

} // namespace game
