#pragma once

#include "game/view/View.h"

namespace game {

/// A card that points at what to tap: down with `img`, or to the right with `imgAlt`.
class vTutorialPointer : public View {
public:
    vTutorialPointer(Root& root, std::string_view text);

    const Ref<Image> img;
    const Ref<Image> imgAlt;
    const Ref<brio::Paragraph> msg;
};

} // namespace game
