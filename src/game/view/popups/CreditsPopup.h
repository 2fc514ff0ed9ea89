#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// Who made the game, and with what. It closes itself, and then sends `ANDROID.credits`.
class CreditsPopup : public View {
public:
    explicit CreditsPopup(Root& root);

    void open() { shell_.open(); }
    void close();

private:
    void addEntries();

    PopupShell shell_{root, *this};
};

} // namespace game
