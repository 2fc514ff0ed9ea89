#pragma once

#include "engine/Geometry.h"

#include <box2d/b2_math.h>

namespace engine {

inline constexpr float unitsPerMetre = 30;

/// Box2D asserts on numbers that overflow, so nothing larger than this gets in.
inline constexpr float largestQuantity = 1e6f;

inline bool isSane(float value) {
    return std::abs(value) <= largestQuantity;
}

inline bool isSane(Point point) {
    return isSane(point.x) && isSane(point.y);
}

inline float tamed(float value) {
    return std::isnan(value) ? 0 : std::clamp(value, -largestQuantity, largestQuantity);
}

inline float toMetres(float units) {
    return tamed(units) / unitsPerMetre;
}

inline b2Vec2 toMetres(Point units) {
    return {toMetres(units.x), toMetres(units.y)};
}

inline Point toUnits(b2Vec2 metres) {
    return Point(metres.x, metres.y) * unitsPerMetre;
}

} // namespace engine
