#pragma once

#include "engine/Geometry.h"

namespace brio {

/// Rounded up.
inline int distance(engine::Point p, engine::Point q) {
    return static_cast<int>(std::ceil((q - p).length()));
}

/// Where an angle of 0 points. The value is how far clockwise east lies from there.
enum class Zero { east = 0, north = 90, west = 180, south = 270 };

/// The direction from `p` to `q` in whole degrees, rounded up, clockwise on the screen.
inline int angle(engine::Point p, engine::Point q, Zero zero = Zero::east) {
    const double fromEast = std::atan2(double(q.y - p.y), double(q.x - p.x)) * 180 / std::numbers::pi;
    return (static_cast<int>(std::ceil(fromEast)) + 360 + static_cast<int>(zero)) % 360;
}

} // namespace brio
