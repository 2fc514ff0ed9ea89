#pragma once

#include "engine/time/Time.h"

#include <cstdint>

namespace engine {

/// The device's calendar. Game time is the scheduler's.
class Clock {
public:
    virtual ~Clock() = default;

    /// Jumps, also backwards, when the player sets the date.
    virtual Instant now() const = 0;
    /// A number that differs from launch to launch, unless a run is being reproduced.
    virtual std::uint64_t seed() const = 0;
};

} // namespace engine
