/*
 * Builds the coin and the number so that they meet at x = 0, and returns them as one group.
 */
#include "game/view/coinAmount.h"

namespace game {

Ref<Group> newCoinAmount(Root& root, std::string_view amount, float fontSize, Color color) {
    const auto coin = root.display.newImage("img/icon_coin.png");
    coin->setScale(fontSize / 100);
    coin->anchorX = 1;
    const auto number = root.display.newText(amount, cartonSix, fontSize, color);
    number->anchorX = 0;
    auto row = root.display.newGroup(coin, number);
    // Without this the row would be placed by the point where the two meet, not by its middle.
    row->anchorChildren = true;
    return row;
}

} // namespace game
