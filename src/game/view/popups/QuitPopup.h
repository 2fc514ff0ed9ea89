#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// Asks whether to leave the game.
class QuitPopup : public View {
public:
    /// "noButton" or "yesButton".
    static constexpr brio::Message<Pressed> result{"quitButton"};

    explicit QuitPopup(Root& root);

    void open() { shell_.openGrowing(*content_); }
    void close() { shell_.close(); }

private:
    PopupShell shell_{root, *this};
    Ref<Group> content_;
};

} // namespace game
