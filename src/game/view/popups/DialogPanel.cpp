/*
 * Draws a panel with its heading at the upper left, and adds buttons along the lower edge, all
 * placed by the size of the panel's image.
 */
#include "game/view/popups/DialogPanel.h"

namespace game {

DialogPanel::DialogPanel(Root& root, std::string_view heading)
    : View(root), groupBkg(here().newImage("img/pause_panel.png")) {
    const auto label = here().newText(heading, cartonSix, 100);
    label->anchorX = 0;
    label->setPosition(-0.45f * groupBkg->width(), -0.4f * groupBkg->height());
}

Ref<vSmallButton> DialogPanel::addButton(std::string_view label, std::string_view kind, Side side) {
    auto button = add<vSmallButton>(label, kind);
    // The value of `side` sets the direction from the middle.
    button->setPosition(static_cast<float>(side) * 0.75f * button->width(),
                        0.5f * groupBkg->height() - 0.75f * button->height());
    return button;
}

} // namespace game
