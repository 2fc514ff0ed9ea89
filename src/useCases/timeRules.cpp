#include "useCases/timeRules.h"

#include <algorithm>

namespace useCases {

using namespace std::chrono;

bool isPlausible(engine::Instant time) {
    // A fixed day rather than the day of the build, so that every build of one source judges alike.
    constexpr sys_days made = year(2026) / 12 / 1;
    constexpr sys_days lastStoredYear = year(9999) / 1 / 1;
    return time >= made && time < lastStoredYear;
}

engine::Instant noLaterThan(engine::Instant time, engine::Instant now, engine::Span longest) {
    return std::min(time, now + longest);
}

} // namespace useCases
