#pragma once

#include "game/view/vSmallButton.h"

namespace game {

/// The cream panel with a heading in its red band, as the pause and quit popups and the settings use it.
class DialogPanel : public View {
public:
    enum class Side { left = -1, right = 1 };

    DialogPanel(Root& root, std::string_view heading);

    const Ref<Image> groupBkg;

    /// One of a pair along the bottom edge.
    Ref<vSmallButton> addButton(std::string_view label, std::string_view kind, Side side);
};

} // namespace game
