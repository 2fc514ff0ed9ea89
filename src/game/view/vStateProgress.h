#pragma once

#include "game/view/View.h"

#include <cmath>

namespace game {

/// The ring around a state's badge, which fills towards the next rank. It starts transparent.
class vStateProgress : public View {
public:
    static constexpr int frames = 60;

    explicit vStateProgress(Root& root);

    /// From 0 for the empty ring to just under `frames` for the full one; a whole ring more starts again.
    void setProgress(double progress) { bar_->setFrame(static_cast<int>(std::fmod(progress, frames)) + 1); }

private:
    const Ref<Sprite> bar_;
};

} // namespace game
