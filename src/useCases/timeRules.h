#pragma once

#include "engine/time/Date.h"

/// What keeps a wrong clock or a wrong time service from holding a reward back.
namespace useCases {

/// Whether the time service's answer can be true: not before this version of the game was made, and before the last
/// year that a stored date can hold, so that what is added to it is still a date that the next launch can read.
bool isPlausible(engine::Instant time);

/// The instant, or `now + longest` when it lies further ahead: a wait is never longer than its own length from now,
/// and a collection in the future counts as now.
engine::Instant noLaterThan(engine::Instant time, engine::Instant now, engine::Span longest = {});

} // namespace useCases
