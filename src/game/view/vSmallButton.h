#pragma once

#include "game/view/View.h"

namespace game {

/// A label on the button image of that kind: "small" is "img/btn_small.png".
class vSmallButton : public View {
public:
    vSmallButton(Root& root, std::string_view text, std::string_view kind);

    Ref<Text> label;

    /// Only the look: it is the delegate that makes a button act.
    void disable() { image_->greyscale = true; }
    void enable() { image_->greyscale = false; }

private:
    Ref<Image> image_;
};

} // namespace game
