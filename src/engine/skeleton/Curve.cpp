/*
 * Turns the time elapsed between two keys into progress, solving Bézier curves numerically.
 */
#include "engine/skeleton/Curve.h"

namespace engine {
namespace {

float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

} // namespace

float Curve::progress(float elapsed) const {
    if (kind == Kind::stepped || elapsed <= 0)
        return 0;
    if (kind == Kind::linear)
        return elapsed;

    // With x rising along t, each halving closes in on the t for `elapsed`; 16 bring it within
    // 2^-17.
    constexpr int halvings = 16;
    float t = 0.5f;
    float step = 0.25f;
    for (int i = 0; i < halvings; ++i, step /= 2)
        t += bezier(first.x, second.x, t) < elapsed ? step : -step;
    return bezier(first.y, second.y, t);
}

} // namespace engine
