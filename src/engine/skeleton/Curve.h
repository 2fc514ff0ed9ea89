#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The pace of the way from one key of a timeline to the next.
struct Curve {
    enum class Kind { linear, stepped, bezier };

    Kind kind = Kind::linear;
    /// The control points of a Bézier curve from (0, 0) to (1, 1). Their x lies between 0 and 1; y may overshoot.
    Point first;
    Point second;

    /// How much of the way is done when `elapsed`, from 0 to 1, of the time has passed.
    float progress(float elapsed) const;
};

} // namespace engine
