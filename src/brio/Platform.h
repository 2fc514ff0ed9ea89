#pragma once

#include "engine/host/DeviceFacts.h"

#include <optional>

namespace brio {

/// The device's facts, boiled down to what the game asks.
struct Platform {
    explicit Platform(const engine::DeviceFacts& facts);

    bool simulator;
    bool android;
    bool ios;
    bool win;
    bool mac;
    /// "android", "ios", "win", "mac" or "unknown".
    std::string name;
    /// "iphone", "ipad", "amazon", "nook" or "android", when it is one of them.
    std::optional<std::string> model;
};

} // namespace brio
