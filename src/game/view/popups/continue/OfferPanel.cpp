/*
 * Lays out a coin button and an advert button side by side and runs the countdown for choosing
 * between them. The panel is built hidden, and enter compares the coins with the price as it shows
 * it. countDown works on failTimer_, which is not put back, so a panel serves one countdown.
 */
#include "game/view/popups/continue/OfferPanel.h"

#include "game/view/vCoinButton.h"

namespace game {

OfferPanel::OfferPanel(Root& root, int price)
    : View(root), price(price), groupBkg(here().newImage("img/continue_panel.png")),
      coinButton(add<vCoinButton>(price)), watchButton(here().newImage("img/btn_watchad.png")) {
    place(*coinButton, -1, "PAY COINS");
    place(*watchButton, 1, "WATCH AD");
    countTxt_ = here().newText(std::to_string(failTimer_), cartonSix, 220, "f00"_rgb);

    fitWidth(*this, 0.65f * W);
    // Comes after the fit, which changes contentHeight().
    y = 0.5f * root.screenBottom - 1.1f * contentHeight();
    isVisible = false;
}

void OfferPanel::place(DisplayObject& button, float side, std::string_view caption) {
    button.x = side * 0.75f * button.width();
    here().newText(caption, cartonSix, 68, "000"_rgb)->setPosition(button.x, 0.7f * button.height());
}

void OfferPanel::enter(Callback onEntered) {
    if (root.data.get(keys::coins) < price)
        coinButton->disable();
    isVisible = true;
    scope().from(*this, {.time = 350ms, .easing = easing::outQuad, .scale = 0.25f, .alpha = 0}, std::move(onEntered));
}

Handle OfferPanel::countDown(Callback onZero) {
    root.audio.sfx(SFX.countMid);
    const auto tick = [this, onZero = std::move(onZero)] {
        countTxt_->setText(--failTimer_);
        root.audio.sfx(failTimer_ > 0 ? SFX.countMid : SFX.countEnd);
        if (failTimer_ == 0)
            onZero();
    };
    // Ten ticks take the text from 10 to 0, and onZero runs on the tenth.
    return scope().every(1s, tick, failTimer_);
}

} // namespace game
