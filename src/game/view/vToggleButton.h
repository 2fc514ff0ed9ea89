#pragma once

#include "game/view/View.h"

namespace game {

/// A labelled switch. Its owner attaches a controller to `btn`, and flips it on a tap.
class vToggleButton : public View {
public:
    vToggleButton(Root& root, std::string_view label, bool isOn);

    Ref<Group> btn;

    bool isOn() const { return on_->isVisible; }
    /// Returns whether it is on now.
    bool flip();

private:
    Ref<Image> on_;
    Ref<Image> off_;
};

} // namespace game
