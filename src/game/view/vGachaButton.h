#pragma once

#include "game/view/View.h"

namespace game {

/// The way to the voting booth: bright while the player can afford a draw.
class vGachaButton : public View {
public:
    explicit vGachaButton(Root& root)
        : View(root), bkg(here().newImage("img/btn_gacha_money.png")),
          bkgOff(here().newImage("img/btn_gacha_nomoney.png")) {
        anchorChildren = true;
    }

    const Ref<Image> bkg;
    const Ref<Image> bkgOff;

    // Only the look.
    void enable() { bkg->isVisible = true, bkgOff->isVisible = false; }
    void disable() { bkg->isVisible = false, bkgOff->isVisible = true; }
};

} // namespace game
