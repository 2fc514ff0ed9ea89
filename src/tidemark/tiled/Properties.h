#pragma once

#include "brio/vocabulary.h"

#include <map>
#include <variant>

namespace tidemark::tiled {

using namespace vocabulary;

/// The value of a property. The map editor writes most of them as texts, so a text is also whatever it reads as.
class Value {
public:
    using Content = std::variant<std::monostate, bool, double, std::string, std::vector<double>>;

    /// Absent.
    Value() = default;
    explicit Value(Content content) : content_(std::move(content)) {}

    bool isFalse() const { return text() == "false"; }
    /// Present, and anything but false.
    bool isSet() const { return content_.index() != 0 && !isFalse(); }
    /// Nothing for a number too large to be meant.
    std::optional<float> number() const;
    std::optional<std::string> text() const;
    /// RRGGBB or RRGGBBAA, or a list of parts from 0 to 255. Digits of another count are white.
    std::optional<Color> color() const;
    /// x1, y1, x2, y2 and so on, as a list or with commas. Empty when anything else is among them.
    std::vector<Point> points() const;
    /// The memory that a text or a list takes.
    std::size_t bytes() const;

private:
    Content content_;
};

struct Properties : std::map<std::string, Value, std::less<>> {
    /// Absent for a name that isn't there.
    const Value& get(std::string_view name) const;
};

/// What a marker in a property's name makes of it: "physics:bounce" is the physics setting "bounce".
struct MarkedName {
    enum class Marker { physics, collision, objects, tiles, none };

    explicit MarkedName(std::string_view name);

    Marker marker = Marker::none;
    std::string key;
};

} // namespace tidemark::tiled
