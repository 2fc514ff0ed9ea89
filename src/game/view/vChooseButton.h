#pragma once

#include "game/view/View.h"

namespace game {

/// The OK button, in the bottom-right corner.
class vChooseButton : public View {
public:
    static constexpr std::array _controller{"controller.cButtonEnlarge"};

    explicit vChooseButton(Root& root);
};

} // namespace game
