/*
 * Lists the credits from a data file below a starred title. The group's origin is the screen's top
 * left corner, so positions are plain shares of `W` and `H`.
 */
#include "game/view/popups/CreditsPopup.h"

#include "game/data/Credits.h"
#include "game/view/backdrop.h"

namespace game {

CreditsPopup::CreditsPopup(Root& root) : View(root) {
    setPosition(root.screenLeft, root.screenTop);
    z = 13;
    shell_.addBackdrop();
    shell_.addReturnButton(PopupShell::Corner::top, [this] { close(); });
    shell_.onBackKey([this] { close(); });

    addEntries();
    const auto title = newStarredTitle(root, "CREDITS", 120);
    title->setPosition(W / 2, 0.1f * H);
    insert(title);
}

void CreditsPopup::addEntries() {
    Point at{W / 2, 0.15f * H};
    for (const std::optional<Credit>& credit : loadData<Credits>(root, "data/credits.json").credits) {
        at.y += 125;
        // An empty entry still uses up its row, which sets the names around it 250 apart instead
        // of 125.
        if (!credit)
            continue;
        here().newText(credit->name, film, 40)->setPosition(at);
        here().newText(credit->title, film, 36, "ffd97b"_rgb)->setPosition(at.x, at.y + 44);
    }
}

void CreditsPopup::close() {
    // Sent from the shell's callback, not at the tap.
    shell_.close(easing::outQuad, [this] { root.dispatcher.send(ANDROID.credits); });
}

} // namespace game
