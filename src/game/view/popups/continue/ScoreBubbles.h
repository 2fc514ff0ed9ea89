#pragma once

#include "game/view/View.h"

namespace game {

/// The picture of the failure, over the game's score and the high score. It starts transparent.
class ScoreBubbles : public View {
public:
    ScoreBubbles(Root& root, std::string_view failImg, int total, int oldTotal);

    /// Fades in, and soon out again.
    void show(Callback onGone);
};

} // namespace game
