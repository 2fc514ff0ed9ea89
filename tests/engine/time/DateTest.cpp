/*
 * Checks the conversions between Unix seconds, instants and their text, and the two ways of
 * printing a span as hours, minutes and seconds. Reading and printing are tested as inverses, and
 * input that is no date must give an empty result.
 */
#include "engine/time/Date.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono_literals;

TEST(Date, PrintsAndReadsTheStoredText) {
    const std::pair<double, std::string> cases[] = {{1456162561.548, "Mon Feb 22 2016 17:36:01.548"},
                                                    {0, "Thu Jan 01 1970 00:00:00"},
                                                    {1709251199.005, "Thu Feb 29 2024 23:59:59.005"},
                                                    {-0.5, "Wed Dec 31 1969 23:59:59.500"}};
    // The fraction is printed with three digits and left out when zero; half a second before the
    // epoch falls on the last day of 1969.
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(formatDate(*fromUnixSeconds(seconds)), text);
        EXPECT_EQ(parseDate(text), fromUnixSeconds(seconds)) << text;
    }
    // The digits after the point are a decimal fraction, so ".5" means 500 ms and not 5.
    EXPECT_EQ(parseDate("Thu Jan 01 1970 00:00:01.5"), Instant(1500ms));
    // Gives the second within the minute, with the fraction dropped: 61.9 s is 1.
    EXPECT_EQ(secondsOf(Instant(61900ms)), 1);
}

TEST(Date, RefusesWhatIsNoDate) {
    for (const char* text : {"", "yesterday", "Mon Feb 30 2016 17:36:01", "Mon Fob 22 2016 17:36:01",
                             "Mon Feb 22 2016 24:00:00", "Mon Feb 22 2016 17:36:01.", "Mon Feb 22 2016 17:36:01 UTC"})
        EXPECT_FALSE(parseDate(text)) << text;
    for (const double seconds : {1e300, -1e18, std::nan("")})
        EXPECT_FALSE(fromUnixSeconds(seconds));
}

TEST(Date, ASpanWrapsRoundTheDay) {
    EXPECT_EQ(formatTimeOfDay(6h - 100ms), "05:59:59");
    // Negative spans count back from midnight, and whole days drop out: 49 h less 48 h leaves 1.
    EXPECT_EQ(formatTimeOfDay(-1h), "23:00:00");
    EXPECT_EQ(formatTimeOfDay(49h + 2min), "01:02:00");
}

TEST(Date, ACountdownRunsPastADayAndStopsAtZero) {
    const std::pair<Span, std::string> cases[] = {
        {47h + 57min + 39s + 900ms, "47:57:39"}, {6h - 100ms, "05:59:59"}, {999ms, "00:00:00"}, {-1h, "00:00:00"}};
    // Fractions are cut, not rounded, so 999 ms already shows zero.
    for (const auto& [left, text] : cases)
        EXPECT_EQ(formatCountdown(left), text);
}
