/*
 * Formats numbers as text, and animates a text towards a number with a step that runs on the
 * root's loop until it cancels itself.
 */
#include "plugins/Text/Text.h"

#include "brio/strings.h"

#include <fmt/core.h>

namespace plugins {

// From 0 to 100 in 500 ms takes 15 steps of about 6.67, then a last one that sets the target
// itself, free of rounding drift. With a time of 0 the first step is already the last, so the
// increment is never used.
Handle Text::countUp(engine::Text& text, CountUp options) const {
    if (!options.target)
        throw std::invalid_argument("Text.countUp: Please supply a target number!");
    std::string shown = text.text();
    // Grouping commas would get in the way of reading the number.
    std::erase(shown, ',');
    double value = options.start.value_or(brio::toNumber(shown).value_or(0));
    double steps = options.time.count() * 0.03;
    const double increment = (*options.target - value) / steps;

    // Shared with the step, which needs the handle to stop itself but is created before `start`
    // returns it.
    const auto entry = std::make_shared<Handle>();
    const auto step = [=, &text]() mutable {
        const bool last = steps-- < 1;
        value = last ? *options.target : value + increment;
        text.setText(options.format ? options.format(std::floor(value)) : brio::toText(std::floor(value)));
        if (last)
            entry->cancel();
        if (last && options.onComplete)
            options.onComplete();
    };
    return *entry = root_.loop.start(text.scope(), step, name);
}

std::string Text::thousands(double value) {
    std::string text = brio::toText(value);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // Goes from right to left, so an insertion doesn't shift the places still to come. The sign
    // and any decimals stay out of the grouping: -1234567.5 becomes "-1,234,567.5".
    for (std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size()); end > first + 3;)
        text.insert(end -= 3, ",");
    return text;
}

std::string Text::dollars(double value) {
    const std::string text = brio::toText(value);
    const std::size_t point = text.find('.');
    if (point == text.npos)
        return text + ".00";
    // 5.5 becomes "5.50", while 5.125 keeps its three decimals.
    return point + 2 == text.size() ? text + "0" : text;
}

double Text::decimalPlaces(double value, int places) {
    for (int i = 0; i < places; ++i)
        value *= 10;
    // Rounds down for negative numbers too: -1.25 to one place goes through -12.5 and -13 to -1.3.
    value = std::floor(value);
    for (int i = 0; i < places; ++i)
        value *= 0.1;
    return value;
}

// Minutes wrap at 60 and hours aren't shown, so 360000 gives "00:00:00".
std::string Text::formatAsCentiseconds(long centiseconds) {
    return fmt::format("{:02}:{:02}:{:02}", centiseconds / 6000 % 60, centiseconds / 100 % 60, centiseconds % 100);
}

} // namespace plugins
