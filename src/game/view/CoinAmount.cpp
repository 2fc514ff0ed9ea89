/*
 * Sets a coin's right edge against a number's left edge, then centres the pair. Font size 50
 * halves the coin.
 */
#include "game/view/CoinAmount.h"

namespace game {

CoinAmount::CoinAmount(Root& root, std::string_view text, float fontSize, Color color)
    : View(root), coin(here().newImage("img/icon_coin.png")), amount(here().newText(text, cartonSix, fontSize, color)) {
    coin->setScale(fontSize / 100);
    coin->anchorX = 1;
    amount->anchorX = 0;
    anchorChildren = true;
}

} // namespace game
