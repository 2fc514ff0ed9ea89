/*
 * Gives the system's time, rounded down to the precision of `engine::Instant`, and the same
 * clock's unrounded tick count as a seed.
 */
#pragma once

#include "engine/host/Clock.h"

namespace desktop {

class SystemClock : public engine::Clock {
public:
    engine::Instant now() const override {
        return std::chrono::floor<engine::Instant::duration>(std::chrono::system_clock::now());
    }
    std::uint64_t seed() const override {
        return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
};

} // namespace desktop
