/*
 * Sets the OK button half its size in from the corner's edges, scaling before that size is read.
 */
#include "game/view/vChooseButton.h"

namespace game {

vChooseButton::vChooseButton(Root& root) : View(root) {
    here().newImage("img/OK_button.png");
    setScale(UI_SPRITE_SCALE * 0.5f);
    setPosition(root.screenRight - 0.5f * contentWidth(), root.screenBottom - 0.5f * contentHeight());
    z = 5;
}

} // namespace game
