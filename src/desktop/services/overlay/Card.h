#pragma once

#include "engine/display/Group.h"

namespace desktop {

/// A panel with a red header, a body and buttons, like the game's own popups.
struct Card {
    static constexpr float bodyWidth = 540;

    std::string title;
    /// Draws the body downwards from the group's origin, which is the middle of its top edge.
    std::function<void(engine::Group&)> fillBody;
    /// Side by side, the last in green, when there are at most two; else one below the other, the first in green.
    std::vector<std::string> buttons;

    static Card withMessage(std::string title, std::string message, std::vector<std::string> buttons);

    /// Draws it in the middle of `area`, smaller if it doesn't fit. `onPress` gets a button's index.
    engine::Group& draw(engine::Group& parent, const engine::Rect& area, const std::function<void(int)>& onPress) const;
};

} // namespace desktop
