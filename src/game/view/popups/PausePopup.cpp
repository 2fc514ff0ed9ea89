/*
 * Puts the two answers and the sound switches on one dialog panel. The answers are sent as
 * `result`, which the switches are given as well.
 */
#include "game/view/popups/PausePopup.h"

#include "game/view/SoundSwitches.h"
#include "game/view/popups/DialogPanel.h"

namespace game {

PausePopup::PausePopup(Root& root) : View(root) {
    shell_.addDimmer();

    const auto panel = add<DialogPanel>("GAME PAUSED");
    shell_.addButton(panel->addButton("Home", "small", DialogPanel::Side::left), "homeButton", shell_.answer(result));
    shell_.addButton(panel->addButton("Resume", "small", DialogPanel::Side::right), "resumeButton",
                     shell_.answer(result));

    // Made inside the panel, so that the fitting below scales the switches along with it.
    const auto switches = root.display.in(panel).make<SoundSwitches>(root, result, SoundSwitches::Click::no);
    for (const auto& toggle : {switches->soundToggle, switches->musicToggle})
        shell_.addButton(toggle->btn, toggle->btn->name, switches->onToggle());

    fitWidth(*panel, 0.8f * W);
    // `open` grows this panel alone, so the dimmer keeps its size.
    content_ = panel;
    setPosition(root.center());
}

} // namespace game
