#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };

/// What the device and the build say of themselves. Fixed for a run.
struct DeviceFacts {
    /// "Android", "iPhone OS", "Win", "Mac OS X", or another system's name.
    std::string platformName;
    std::string model;
    std::string architecture;
    bool isSimulator = false;
    /// "apple", "google", "amazon" or "none".
    std::string targetAppStore = "none";
    std::string appVersion;
    /// Empty when the device gives none.
    std::string deviceId;
    int androidApiLevel = 0;
    Orientation orientation = Orientation::portrait;
    Size screenPixels{750, 1334};
    float statusBarPixels = 0;
};

} // namespace engine
