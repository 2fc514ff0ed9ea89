#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// The box below a framed picture, with the buttons "cancel", "save" and "share".
class SharePanel : public View {
public:
    SharePanel(Root& root, PopupShell& shell, std::string_view heading, const Button::Delegate& onButton);

    /// The width that a picture and its box share. It is the screen's, unless that would make them too tall for it.
    static float columnWidth(const Root& root);
};

} // namespace game
