/*
 * Turns parsed JSON into the plain values of a skeleton, refusing what has the wrong kind or
 * range. The free readers check through expect, then convert; text, list and table return
 * references into the JSON, which must outlive them. Record looks members up by name and passes
 * them to these readers, keeping an absent member apart from a wrong one.
 */
#include "engine/skeleton/SkeletonValues.h"

#include <fmt/core.h>

#include <charconv>

namespace engine::skeletonValues {
namespace {

void expect(bool holds, std::string_view kind, const Json& value) {
    if (!holds)
        throw std::runtime_error(
            fmt::format("expected {}, found {}", kind, value.is_primitive() ? value.dump() : value.type_name()));
}

} // namespace

float number(const Json& value) {
    constexpr double limit = 1e6;
    expect(value.is_number(), "a number", value);
    // Checked before the conversion can round: 1000000.01 is refused here, though as a float it
    // would be exactly a million.
    expect(std::abs(value.get<double>()) <= limit, "at most a million", value);
    return value.get<float>();
}

const std::string& text(const Json& value) {
    expect(value.is_string(), "a text", value);
    return value.get_ref<const std::string&>();
}

const Json::array_t& list(const Json& value) {
    expect(value.is_array(), "a list", value);
    return value.get_ref<const Json::array_t&>();
}

const Json::object_t& table(const Json& value) {
    expect(value.is_object(), "an object", value);
    return value.get_ref<const Json::object_t&>();
}

Color color(const Json& value) {
    // Six digits mean opaque: "ff8000" becomes "ff8000ff", which gives red 1, green 128 / 255,
    // blue 0 and alpha 1.
    const std::string digits = text(value).size() == 6 ? text(value) + "ff" : text(value);
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // from_chars stops at the first character that isn't a hex digit, so it must have reached the
    // end. Eight digits just fill 32 bits and can't overflow.
    expect(digits.size() == 8 && std::from_chars(digits.data(), end, rgba, 16).ptr == end, "a colour", value);
    const auto part = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {part(24), part(16), part(8), part(0)};
}

Curve curve(const Json& value) {
    using enum Curve::Kind;
    if (value.is_array()) {
        expect(value.size() == 4, "a curve of four numbers", value);
        const Curve curve{bezier, {number(value[0]), number(value[1])}, {number(value[2]), number(value[3])}};
        // Places 0 and 2 are the x of the control points. Within 0 to 1 they keep x from running
        // backwards; y may overshoot, as the 1.56 of "back" does.
        for (const std::size_t x : {0, 2})
            expect(number(value[x]) >= 0 && number(value[x]) <= 1, "a control point's x from 0 to 1", value[x]);
        return curve;
    }
    static constexpr std::pair<std::string_view, Curve> named[] = {
        {"linear", {linear}},
        {"stepped", {stepped}},
        {"in", {bezier, {0.42, 0}, {1, 1}}},
        {"out", {bezier, {0, 0}, {0.58, 1}}},
        {"inOut", {bezier, {0.42, 0}, {0.58, 1}}},
        {"back", {bezier, {0.34, 1.56}, {0.64, 1}}},
    };
    const auto found = std::ranges::find(named, text(value), [](const auto& entry) { return entry.first; });
    expect(found != std::end(named), "a curve", value);
    return found->second;
}

// Keeps a reference into `value`, so the JSON has to outlive the record.
Record::Record(const Json& value, std::initializer_list<std::string_view> members)
    : members_(skeletonValues::table(value)) {
    for (const auto& [name, member] : members_)
        if (std::ranges::find(members, name) == members.end())
            throw std::runtime_error(fmt::format("unknown member \"{}\"", name));
}

const Json* Record::find(const std::string& name) const {
    const auto found = members_.find(name);
    return found == members_.end() ? nullptr : &found->second;
}

const Json& Record::required(const std::string& name) const {
    if (const Json* member = find(name))
        return *member;
    throw std::runtime_error(fmt::format("\"{}\" is missing", name));
}

std::optional<float> Record::number(const std::string& name) const {
    const Json* member = find(name);
    return member ? std::optional(skeletonValues::number(*member)) : std::nullopt;
}

const Json::array_t& Record::list(const std::string& name) const {
    // Gives the returned reference something lasting to refer to. Only absence leads here: a
    // member of another kind, null included, still throws.
    static const Json::array_t none;
    const Json* member = find(name);
    return member ? skeletonValues::list(*member) : none;
}

const Json::object_t& Record::table(const std::string& name) const {
    static const Json::object_t none;
    const Json* member = find(name);
    return member ? skeletonValues::table(*member) : none;
}

} // namespace engine::skeletonValues
