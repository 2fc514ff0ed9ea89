#pragma once

#include "engine/time/Time.h"

#include <optional>

namespace engine {

/// Maps the share of the time that has passed to the share of the way that has been covered.
using Easing = float (*)(float);

namespace easing {

constexpr float linear(float t) {
    return t;
}

constexpr float outQuad(float t) {
    return t * (2 - t);
}

constexpr float inOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

} // namespace easing

/// What a transition changes, and how. Name the members in this order.
struct Tween {
    Duration time{500};
    Duration delay{0};
    Easing easing = easing::linear;
    std::optional<float> x;
    std::optional<float> y;
    /// Both scales at once.
    std::optional<float> scale;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
};

} // namespace engine
