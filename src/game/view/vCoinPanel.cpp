/*
 * Shows the coin balance on a panel that starts hidden above the screen. addCoins changes the
 * stored balance and then redraws it, while show slides the panel between hiddenY() and startY.
 */
#include "game/view/vCoinPanel.h"

#include "game/view/CoinAmount.h"

namespace game {

vCoinPanel::vCoinPanel(Root& root) : View(root) {
    panel_ = here().newImage("img/panel_highscore.png");
    panel_->yScale = 0.75f;

    row_ = add<CoinAmount>("", 150, "000"_rgb);
    row_->anchorX = 0;
    row_->x = -0.45f * panel_->width();
    updateCoins(root.data.get(keys::coins));

    anchorChildren = true;
    setScale(0.6f);
    // Needs the scale set above, since both heights are measured with contentHeight().
    setPosition(root.centerX, hiddenY());
    startY = root.screenTop + 0.55f * contentHeight();
    alpha = 0;
    isVisible = false;
}

void vCoinPanel::updateCoins(int coins) {
    row_->amount->setText(coins);
    if (row_->contentWidth() > panel_->width())
        fitWidth(*row_, 0.95f * panel_->width());
}

void vCoinPanel::addCoins(int amount) {
    const int coins = root.data.get(keys::coins);
    // Stops at the largest int: 10 below it, adding 50 adds only 10. Counting a negative balance
    // as 0 keeps the subtraction itself from overflowing.
    root.data.set(keys::coins, coins + std::min(amount, std::numeric_limits<int>::max() - std::max(coins, 0)));
    updateCoins(root.data.get(keys::coins));
}

void vCoinPanel::show(bool shown) {
    if (shown == isVisible)
        return;
    isVisible = true;
    // A panel told to hide while still sliding in turns back from where it is.
    cancelTransitions();
    scope().to(*this,
               {.time = 350ms, .easing = easing::inOutQuad, .y = shown ? startY : hiddenY(), .alpha = shown ? 1 : 0},
               [this, shown] { isVisible = shown; });
}

} // namespace game
