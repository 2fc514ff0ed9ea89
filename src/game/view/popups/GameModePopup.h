#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// The choice between the primaries and the general election.
class GameModePopup : public View {
public:
    /// "primaryButton", "generalButton", or "backButton" for the dimmed area and the back key.
    static constexpr brio::Message<Pressed> result{"modeButton"};

    explicit GameModePopup(Root& root);

    void open() { shell_.open(); }
    void close() { shell_.close(easing::linear); }

private:
    PopupShell shell_{root, *this};
};

} // namespace game
