#pragma once

#include <chrono>

namespace engine {

/// A length of game time. It passes in steps, and not at all while the game is suspended.
using Duration = std::chrono::duration<double, std::milli>;

/// A moment of the calendar, in UTC.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr int framesPerSecond = 60;
inline constexpr float secondsPerStep = 1.f / framesPerSecond;
inline constexpr Duration frameTime{1000.0 / framesPerSecond};

} // namespace engine
