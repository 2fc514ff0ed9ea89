#pragma once

#include "engine/time/Time.h"

namespace desktop {

/// Deals out sixty steps a second, whatever the display's rate. Times count from any fixed moment.
class FramePacer {
public:
    explicit FramePacer(engine::Duration now) : nextStep_(now) {}

    /// When the next frame should begin.
    engine::Duration nextStep() const { return nextStep_; }
    /// How many steps the frame that begins now has to take.
    int takeSteps(engine::Duration now);

private:
    engine::Duration nextStep_;
};

} // namespace desktop
