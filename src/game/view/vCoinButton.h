#pragma once

#include "game/view/View.h"

namespace game {

/// A price in coins on a button.
class vCoinButton : public View {
public:
    vCoinButton(Root& root, int price) : vCoinButton(root, price, "button_paycoins", "fff"_rgb) {}

    Ref<Image> bkg;
    Ref<Image> coin;
    Ref<Text> cost;

    /// Only the look: it is the delegate that makes a button act.
    void disable() { bkg->greyscale = coin->greyscale = true; }
    void enable() { bkg->greyscale = coin->greyscale = false; }

protected:
    vCoinButton(Root& root, int price, std::string_view image, Color textColor);
};

/// The same on any image, and anchored on its bounds.
class vCoinButton2 : public vCoinButton {
public:
    vCoinButton2(Root& root, int price, std::string_view image, Color textColor = {})
        : vCoinButton(root, price, image, textColor) {
        anchorChildren = true;
    }
};

} // namespace game
