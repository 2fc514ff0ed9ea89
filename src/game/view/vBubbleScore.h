#pragma once

#include "game/view/View.h"

namespace game {

/// A score on a rosette. Its width is that of the burst behind it, which is hidden.
class vBubbleScore : public View {
public:
    vBubbleScore(Root& root, std::string_view img, std::string_view label, int points);

    const Ref<DisplayObject> burst;
    const Ref<Image> bkg;
    const Ref<Text> title;
    const Ref<Text> score;
};

} // namespace game
