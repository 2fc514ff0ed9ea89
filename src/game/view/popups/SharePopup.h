#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// How a game ended.
struct ShareArgs {
    /// The location's picture.
    std::string bg;
    /// What crushed the hero: an object's image, "baby" or "eagle_naked".
    std::string imageID;
    std::string costume;
    bool doublePoints = false;
    /// The shield was up.
    bool agents = false;
    int score = 0;
    int level = 1;
};

/// Shows the moment of the crush, and makes it the share picture before it answers (see utils/sharePicture.h).
class SharePopup : public View {
public:
    /// "share", "save" or "cancel".
    static constexpr brio::Message<Pressed> result{"shareButton"};

    SharePopup(Root& root, ShareArgs args);

    const ShareArgs args;

    void open() { shell_.open(); }
    void close() { shell_.close(easing::linear); }
    void sendEmail();

private:
    void writePicture();

    PopupShell shell_{root, *this};
    Ref<DisplayObject> polaroid_;
    bool written_ = false;
};

} // namespace game
