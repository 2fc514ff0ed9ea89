#pragma once

#include "game/view/View.h"

namespace game {

/// One of the hub's offers: a picture to tap, over its caption. Its origin is the picture's centre.
class vEndPanel : public View {
public:
    vEndPanel(Root& root, std::string_view caption, std::string_view btnImage);

    const Ref<DisplayObject> glow;
    const Ref<Image> btn;
    const Ref<Text> label;

    /// Makes it glow, or turns it grey. Either way the button stays.
    void enablePanel(bool on);
    /// For a reward that comes by the clock: it glows when due, and until then shows `wait` in place of its button.
    void showWait(bool isDue, std::string_view wait);

private:
    const Ref<Image> grey_;
    const Ref<Text> timer_;
};

/// The light behind a button that has something to give.
Ref<DisplayObject> newButtonGlow(Root& root);

} // namespace game
