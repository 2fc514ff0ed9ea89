#pragma once

#include "engine/Geometry.h"

namespace game {

/// The content area for a screen: at least 750 by 1334 units, and as near the screen's shape as whole units allow.
inline engine::Size contentSize(engine::Size screenPixels) {
    const double aspect =
        double(std::max(screenPixels.width, screenPixels.height)) / std::min(screenPixels.width, screenPixels.height);
    // The margin keeps a quotient that is whole from being rounded up by an error in its last digit.
    const auto roundedUp = [](double units) { return std::ceil(units - 1e-9); };
    return {aspect > 1.5 ? 750 : roundedUp(1334 / aspect), aspect < 1.5 ? 1334 : roundedUp(750 * aspect)};
}

} // namespace game
