#pragma once

#include "game/view/View.h"

namespace game {

struct Quote {
    /// Empty is "You Don't Say".
    std::string title;
    std::string msg;
    /// Empty hides the link button.
    std::string btnTxt;
};

/// A quotation on a panel near the top of the screen, with a link button that is its owner's to handle.
class vEndMsg : public View {
public:
    vEndMsg(Root& root, const Quote& quote);

    Ref<Image> btn;
};

} // namespace game
