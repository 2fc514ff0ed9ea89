#include "game/view/popups/QuitPopup.h"

#include "game/view/popups/DialogPanel.h"

namespace game {

QuitPopup::QuitPopup(Root& root) : View(root) {
    cButton(*shell_.addDimmer());

    const auto panel = add<DialogPanel>("Exit Game");
    shell_.addButton(panel->addButton("No", "small", DialogPanel::Side::left), "noButton", shell_.answer(result));
    shell_.addButton(panel->addButton("Yes", "green", DialogPanel::Side::right), "yesButton", shell_.answer(result));
    root.display.in(panel).newText("Quit Hustings Havoc?", cartonSix, 90, "000"_rgb);
    fitWidth(*panel, 0.8f * W);
    content_ = panel;

    setPosition(root.center());
    z = 10;
}

} // namespace game
