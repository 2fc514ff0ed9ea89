#include "useCases/timeRules.h"

#include <algorithm>

namespace useCases {

using namespace std::chrono;

bool isPlausible(engine::Instant time) {
    constexpr sys_seconds built{seconds(HAVOC_BUILT)};
    constexpr sys_days lastStoredYear = year(9999) / 1 / 1;
    return time >= built && time < lastStoredYear;
}

engine::Instant noLaterThan(engine::Instant time, engine::Instant now, engine::Span longest) {
    return std::min(time, now + longest);
}

} // namespace useCases
