#pragma once

#include "game/view/View.h"

namespace game {

/// The ring around a state's badge, which fills towards the next rank. It starts transparent.
class vStateProgress : public View {
public:
    static constexpr int frames = 60;

    explicit vStateProgress(Root& root);

    /// From 0 for the empty ring to `frames` for the full one.
    void setProgress(double progress) { bar_->setFrame(static_cast<int>(progress) + 1); }

private:
    const Ref<Sprite> bar_;
};

} // namespace game
