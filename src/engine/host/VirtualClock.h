#pragma once

#include "engine/host/Clock.h"

namespace engine {

/// A calendar that moves only when it is told to.
class VirtualClock : public Clock {
public:
    Instant now() const override { return start + std::chrono::duration_cast<Instant::duration>(elapsed); }
    std::uint64_t seed() const override { return seedValue; }

    Instant start = std::chrono::sys_days(std::chrono::year(2030) / 1 / 7) + std::chrono::hours(12);
    Duration elapsed{};
    std::uint64_t seedValue = 1;
};

} // namespace engine
