#include "game/view/vCoinButton.h"

namespace game {

vCoinButton::vCoinButton(Root& root, int price, std::string_view image, Color textColor) : View(root) {
    bkg = here().newImage("img/" + std::string(image) + ".png");
    coin = root.display.newImage("img/icon_coin.png");
    coin->anchorX = 1;
    cost = root.display.newText(std::to_string(price), cartonSix, 100, textColor);
    cost->anchorX = 0;
    here().newGroup(coin, cost)->anchorChildren = true;
}

} // namespace game
