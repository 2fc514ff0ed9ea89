/*
 * Builds a label and a switch that meet at the view's origin, the label ending where the switch
 * begins. The switch is two pictures of which one is visible, and that visibility is itself the
 * state.
 */
#include "game/view/vToggleButton.h"

namespace game {

vToggleButton::vToggleButton(Root& root, std::string_view label, bool isOn) : View(root) {
    here().newText(label, cartonSix, 100, "000"_rgb)->anchorX = 1;

    on_ = root.display.newImage("img/toggle_on.png");
    off_ = root.display.newImage("img/toggle_off.png");
    on_->isVisible = isOn;
    off_->isVisible = !isOn;
    btn = here().newGroup(on_, off_);
    btn->anchorChildren = true;
    btn->anchorX = 0;
    // Measured before the captions join the group, so only the pictures count: a width of 200 puts
    // them at -50 and 50.
    const float switchWidth = btn->width();
    root.display.in(btn).newText("ON", cartonSix, 80)->x = -0.25f * switchWidth;
    root.display.in(btn).newText("OFF", cartonSix, 80)->x = 0.25f * switchWidth;
    anchorChildren = true;
}

bool vToggleButton::flip() {
    // The two start out opposite, so a swap keeps exactly one visible.
    std::swap(on_->isVisible, off_->isVisible);
    return isOn();
}

} // namespace game
