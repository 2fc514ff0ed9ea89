/*
 * Lays a coin amount over an image and shares the row's own coin and text through the public
 * fields.
 */
#include "game/view/vCoinButton.h"

#include "game/view/CoinAmount.h"

namespace game {

vCoinButton::vCoinButton(Root& root, int price, std::string_view image, Color textColor) : View(root) {
    bkg = here().newImage("img/" + std::string(image) + ".png");
    const auto row = add<CoinAmount>(std::to_string(price), 100, textColor);
    coin = row->coin;
    cost = row->amount;
}

} // namespace game
