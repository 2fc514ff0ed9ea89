#pragma once

#include "engine/time/Time.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The distance between two instants.
using Span = Instant::duration;

/// The text in which instants are stored: "Mon Feb 22 2016 17:36:01.548", without the fraction for a whole second.
std::string formatDate(Instant instant);
/// Nothing for any other text, or for a day that the calendar doesn't have.
std::optional<Instant> parseDate(std::string_view text);
/// Nothing for a number that lies outside the years 1 to 9999.
std::optional<Instant> fromUnixSeconds(double seconds);

/// The span as a clock would show it, "05:59:30": whole days are dropped, and minus one hour is "23:00:00".
std::string formatTimeOfDay(Span span);
/// The time left, as "47:57:39": the hours run past a day, the fraction of a second is dropped, and a span that has
/// run out reads "00:00:00".
std::string formatCountdown(Span left);

constexpr double hoursOf(Span span) {
    return std::chrono::duration<double, std::ratio<3600>>(span).count();
}

/// The whole seconds on the clock at that instant, from 0 to 59.
constexpr int secondsOf(Instant instant) {
    using namespace std::chrono;
    return static_cast<int>(floor<seconds>(instant - floor<minutes>(instant)).count());
}

} // namespace engine
