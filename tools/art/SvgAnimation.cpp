/*
 * Replaces SVG animation by plain attributes that hold the value of one moment. `freezeAnimations`
 * finds the animation elements, `valueAt` picks two neighbouring values and the share of the way
 * between them, and `blendNumbers` mixes their numbers and keeps the text around them. The
 * animation elements stay in the document, so it can be set to another moment later.
 */
#include "art/SvgAnimation.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace art {
namespace {

/// `from` with each of its numbers moved towards the one that stands in its place in `to`.
std::string blendNumbers(std::string_view from, std::string_view to, double amount) {
    const auto takeNumber = [](std::string_view& text) {
        // Without a number left this drops the whole text, and the parse that follows fails and
        // throws.
        text.remove_prefix(std::min(text.size(), text.find_first_of("-.0123456789")));
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{})
            throw std::runtime_error("the values of an animation don't hold the same count of numbers");
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        return number;
    };
    std::string blended;
    for (std::size_t at = 0; (at = from.find_first_of("-.0123456789")) != std::string_view::npos;) {
        blended += from.substr(0, at);
        // The space keeps numbers apart where a minus sign did so before: halfway from "10-5" to
        // "10 5" the result is " 10 0", not "100".
        blended += fmt::format(" {:g}", std::lerp(takeNumber(from), takeNumber(to), amount));
    }
    return blended += from;
}

std::string required(const xmlNode* animation, const std::string& name) {
    if (auto value = xml::attribute(animation, name))
        return *value;
    throw std::runtime_error(fmt::format("line {}: the animation has no \"{}\"", animation->line, name));
}

std::string valueAt(const xmlNode* animation, double seconds) {
    std::vector<std::string> values;
    std::istringstream list(required(animation, "values"));
    for (std::string value; std::getline(list, value, ';');)
        values.push_back(value);
    const double duration = std::stod(required(animation, "dur"));
    if (values.size() < 2 || !(duration > 0))
        throw std::runtime_error(fmt::format("line {}: an animation needs two values and some time", animation->line));

    // Before its `begin` an animation shows its first value.
    const double elapsed = std::max(0.0, seconds - std::stod(xml::attribute(animation, "begin").value_or("0")));
    // With "0;10;0" over 2 seconds, 0.5 seconds give 0.25 * 2 = 0.5, so index 0 and a blend of 5.
    // The remainder stays below 1, so `index + 1` is within the list, and at the full duration the
    // first value returns.
    const double place = std::fmod(elapsed / duration, 1) * static_cast<double>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return blendNumbers(values[index], values[index + 1], place - std::floor(place));
}

} // namespace

void freezeAnimations(const xml::Document& document, double seconds) {
    for (xmlNode* element : xml::elements(xml::root(document))) {
        const bool transforms = xml::is(element, "animateTransform");
        if (!transforms && !xml::is(element, "animate"))
            continue;
        const std::string value = valueAt(element, seconds);
        xml::setAttribute(element->parent, required(element, "attributeName"),
                          transforms ? fmt::format("{}({})", required(element, "type"), value)
                                     : value.substr(value.starts_with(' ') ? 1 : 0));
    }
}

} // namespace art
