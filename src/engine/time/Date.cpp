/*
 * Converts instants to and from their stored text, and spans to clock text. Writing and reading
 * share the name tables and the same fixed columns, so a change to the format in formatDate needs
 * the same change to the pattern in parseDate. Both clock formats bring their span to zero or more
 * before clockText splits it.
 */
#include "engine/time/Date.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>

namespace engine {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> weekdayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// In a pattern, 0 stands for a digit and ? for anything.
bool matches(std::string_view text, std::string_view pattern) {
    // Texts of different lengths are never equal, so the pattern also fixes the length.
    return std::ranges::equal(text, pattern, [](char c, char wanted) {
        return wanted == '0' ? c >= '0' && c <= '9' : wanted == '?' || c == wanted;
    });
}

/// Hours, minutes and seconds of two digits or more.
std::string clockText(seconds span) {
    const hh_mm_ss time(span);
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace

std::string formatDate(Instant instant) {
    const sys_days midnight = floor<days>(instant);
    const year_month_day date(midnight);
    const auto fraction = (instant - floor<seconds>(instant)).count();
    return fmt::format("{} {} {:02} {:04} {}{}", weekdayNames[weekday(midnight).c_encoding()],
                       monthNames[static_cast<unsigned>(date.month()) - 1], static_cast<unsigned>(date.day()),
                       static_cast<int>(date.year()), formatTimeOfDay(instant - midnight),
                       fraction == 0 ? "" : fmt::format(".{:03}", fraction));
}

std::optional<Instant> parseDate(std::string_view text) {
    constexpr std::string_view longest = "??? ??? 00 0000 00:00:00.000000";
    constexpr std::size_t point = longest.find('.');
    // The point is at 24, so a text has 24 characters or 26 to 31; 25 would be a point with no
    // digits. The match also guarantees the digits that `number` relies on.
    if (text.size() < point || text.size() == point + 1 || !matches(text, longest.substr(0, text.size())))
        return std::nullopt;

    // Digits missing at the end of the fraction count as zeros.
    const auto number = [&](std::size_t first, std::size_t length) {
        unsigned value = 0;
        // Reading three digits of ".5" gives 500 milliseconds; of ".548123" it gives 548.
        for (std::size_t i = first; i < first + length; ++i)
            value = value * 10 + (i < text.size() ? static_cast<unsigned>(text[i] - '0') : 0);
        return value;
    };
    // An unknown name gives index 12 and so month 13, which date.ok() refuses below.
    const auto monthIndex = std::ranges::find(monthNames, text.substr(4, 3)) - monthNames.begin();
    const year_month_day date(year(static_cast<int>(number(11, 4))), month(static_cast<unsigned>(monthIndex) + 1),
                              day(number(8, 2)));
    const bool hasWeekday = std::ranges::count(weekdayNames, text.substr(0, 3)) > 0;
    if (!hasWeekday || !date.ok() || number(16, 2) > 23 || number(19, 2) > 59 || number(22, 2) > 59)
        return std::nullopt;
    return sys_days(date) + hours(number(16, 2)) + minutes(number(19, 2)) + seconds(number(22, 2)) +
           milliseconds(number(point + 1, 3));
}

std::optional<Instant> fromUnixSeconds(double seconds) {
    const sys_time<duration<double>> instant{duration<double>(seconds)};
    // The range is checked while still a double, since a huge value wouldn't fit the milliseconds.
    // NaN needs its own test, as it compares false with both limits.
    if (std::isnan(seconds) || instant < sys_days(year(1) / 1 / 1) || instant >= sys_days(year(10000) / 1 / 1))
        return std::nullopt;
    return round<Span>(instant);
}

std::string formatTimeOfDay(Span span) {
    // Flooring goes downwards: minus one hour lies in day -1, and 23 hours remain.
    return clockText(floor<seconds>(span - floor<days>(span)));
}

std::string formatCountdown(Span left) {
    return clockText(floor<seconds>(std::max(left, Span::zero())));
}

} // namespace engine
