#pragma once

#include "game/view/View.h"

namespace game {

/// The share of all costumes that the player owns, in the top-right corner of a parent at the screen's centre.
class vCollectInfo : public View {
public:
    explicit vCollectInfo(Root& root);

    Ref<Text> percent;
};

} // namespace game
