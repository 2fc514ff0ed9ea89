#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// Offers to go home or on, and the sound and music switches. Touches on its dimmer reach what lies below.
class PausePopup : public View {
public:
    /// "homeButton", "resumeButton" or "turnOnMusic".
    static constexpr brio::Message<Pressed> result{"pauseButton"};

    explicit PausePopup(Root& root);

    void open() { shell_.openGrowing(*content_); }
    void close() { shell_.close(); }

private:
    PopupShell shell_{root, *this};
    Ref<Group> content_;
};

} // namespace game
