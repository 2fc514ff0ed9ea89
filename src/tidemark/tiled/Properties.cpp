/*
 * Reads loosely typed map values as numbers, texts, colours or points, and splits markers off
 * property names. Each conversion looks at the type that is held and gives nothing, or an empty
 * list, when the content doesn't fit, so the caller picks the default. Numbers pass through one
 * range check, whether they were written as numbers or as texts.
 */
#include "tidemark/tiled/Properties.h"

#include "brio/strings.h"

#include <array>

namespace tidemark::tiled {

namespace {

std::optional<float> inRange(std::optional<double> number) {
    constexpr double largest = 1e6;
    // NaN fails the comparison and infinity exceeds the limit, so neither gets through. 1000000
    // still passes, 1000001 doesn't.
    return number && std::abs(*number) <= largest ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<Color> colorOf(std::string digits) {
    std::erase(digits, '#');
    // The count is tested before the digits: "red" gives the default colour, whereas "zzzzzz"
    // gives nothing and leaves the choice to the caller.
    if (digits.size() < 6 || digits.size() > 8)
        return Color();
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
        return std::nullopt;
    // The digits are known to be hexadecimal here, so stoi can't fail. "FF000080" has an alpha of
    // 128 / 255, and a seventh digit alone counts as the whole alpha.
    const int alpha = digits.size() == 6 ? 255 : std::stoi(digits.substr(6), nullptr, 16);
    return brio::hexColor(digits.substr(0, 6), static_cast<float>(alpha) / 255);
}

} // namespace

std::optional<float> Value::number() const {
    if (const auto* written = std::get_if<std::string>(&content_))
        return inRange(brio::toNumber(*written));
    const auto* plain = std::get_if<double>(&content_);
    return plain ? inRange(*plain) : std::nullopt;
}

std::optional<std::string> Value::text() const {
    if (const auto* written = std::get_if<std::string>(&content_))
        return *written;
    if (const auto* flag = std::get_if<bool>(&content_))
        return *flag ? "true" : "false";
    const auto* plain = std::get_if<double>(&content_);
    return plain ? std::optional(brio::toText(*plain)) : std::nullopt;
}

std::optional<Color> Value::color() const {
    if (const auto* digits = std::get_if<std::string>(&content_))
        return colorOf(*digits);
    const auto* parts = std::get_if<std::vector<double>>(&content_);
    if (!parts || parts->size() < 3)
        return std::nullopt;
    const auto part = [&](std::size_t i) {
        // A missing fourth part makes the colour opaque: 255, 0, 300 becomes 1, 0, 1 with an alpha
        // of 1.
        return i < parts->size() ? static_cast<float>(std::clamp((*parts)[i], 0.0, 255.0) / 255) : 1;
    };
    return Color{part(0), part(1), part(2), part(3)};
}

std::vector<Point> Value::points() const {
    std::vector<std::optional<float>> numbers;
    if (const auto* list = std::get_if<std::vector<double>>(&content_))
        for (const double each : *list)
            numbers.push_back(inRange(each));
    for (const std::string& piece : brio::split(text().value_or(""), ","))
        numbers.push_back(inRange(brio::toNumber(piece)));
    std::vector<Point> result;
    // A last number without a partner is dropped, so "1,2,3" gives just (1, 2).
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        if (!numbers[i] || !numbers[i + 1])
            return {};
        result.emplace_back(*numbers[i], *numbers[i + 1]);
    }
    return result;
}

std::size_t Value::bytes() const {
    if (const auto* list = std::get_if<std::vector<double>>(&content_))
        return list->size() * sizeof(double);
    const auto* written = std::get_if<std::string>(&content_);
    return written ? written->size() : 0;
}

const Value& Properties::get(std::string_view name) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const Value absent;
    const auto found = find(name);
    return found == end() ? absent : found->second;
}

MarkedName::MarkedName(std::string_view name) {
    constexpr std::array markers{"physics:", "collision:", "objects:", "tiles:"};
    const std::string lowered = brio::lower(name);
    const auto found = std::ranges::find_if(markers, [&](auto each) { return lowered.find(each) != lowered.npos; });
    // The markers stand in the order of the enum, and a failed search gives the index after the
    // last, which is none. The two lists have to change together.
    marker = static_cast<Marker>(found - markers.begin());
    // The key keeps its case: "Physics:Bounce" gives "Bounce".
    key = marker == Marker::none ? name : name.substr(name.find(':') + 1);
}

} // namespace tidemark::tiled
