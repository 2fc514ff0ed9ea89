#pragma once

#include "engine/time/Time.h"

#include <array>
#include <string_view>

namespace drive {

/// How well a simulated player plays. The errors are those made with twice the reaction time to spare; they grow
/// with haste.
struct Skill {
    std::string_view name;
    /// From seeing a thing to the earliest touch, typically.
    engine::Duration reaction;
    /// How long before the impact the player means to tap. Less scores more.
    engine::Duration caution;
    /// The standard deviation of a timed tap.
    engine::Duration jitter;
    /// The chance of tapping what should be left alone.
    double wrongCall;
};

inline constexpr std::array skills{
    Skill{"novice", engine::Duration(400), engine::Duration(210), engine::Duration(60), 0.12},
    Skill{"average", engine::Duration(320), engine::Duration(115), engine::Duration(45), 0.07},
    Skill{"expert", engine::Duration(240), engine::Duration(80), engine::Duration(30), 0.035}};

/// No person plays like this: it is for tests that must get somewhere, however the missions are tuned.
inline constexpr Skill flawless{"flawless", engine::Duration(50), engine::Duration(90), engine::Duration(0), 0};

/// Throws for a name that is none of theirs.
const Skill& skillNamed(std::string_view name);

} // namespace drive
