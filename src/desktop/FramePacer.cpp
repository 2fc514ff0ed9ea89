#include "desktop/FramePacer.h"

#include <algorithm>

namespace desktop {

namespace {

/// After a longer stall the game carries on from where it was, rather than racing through what the player missed.
constexpr int mostSteps = 4;
/// The share of a step by which a frame may be late before it counts. Without it, a display that runs close to 60 Hz
/// would get a stutter of double steps out of mere jitter.
constexpr double slack = 0.25;

} // namespace

int FramePacer::takeSteps(engine::Duration now) {
    if (now < nextStep_)
        return 0;
    const double missed = std::max((now - nextStep_) / engine::frameTime - slack, 0.0);
    if (missed >= mostSteps) {
        nextStep_ = now + engine::frameTime;
        return mostSteps;
    }
    const int steps = 1 + static_cast<int>(missed);
    nextStep_ += steps * engine::frameTime;
    return steps;
}

} // namespace desktop
