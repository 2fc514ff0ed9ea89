#pragma once

#include "engine/time/Time.h"

namespace game::Math {

/// Milliseconds since 1 January 1970, 00:00 UTC.
constexpr long long dateAsUnix(engine::Instant instant) {
    return std::chrono::milliseconds(instant.time_since_epoch()).count();
}

} // namespace game::Math
