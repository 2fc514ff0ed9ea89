#pragma once

#include "engine/Color.h"
#include "engine/skeleton/Curve.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

/// Checked reading of the values in a skeleton file. Each function throws std::runtime_error for a value that is not
/// of its kind.
namespace engine::skeletonValues {

using Json = nlohmann::json;

float number(const Json& value);
const std::string& text(const Json& value);
const Json::array_t& list(const Json& value);
const Json::object_t& table(const Json& value);
/// "rrggbb" or "rrggbbaa".
Color color(const Json& value);
Curve curve(const Json& value);

/// A table with a fixed set of members, so that a misspelt one is an error and not a silent default.
class Record {
public:
    Record(const Json& value, std::initializer_list<std::string_view> members);

    const Json* find(const std::string& name) const;
    const Json& required(const std::string& name) const;
    std::optional<float> number(const std::string& name) const;
    /// These two are empty when the member is absent.
    const Json::array_t& list(const std::string& name) const;
    const Json::object_t& table(const std::string& name) const;

private:
    const Json::object_t& members_;
};

/// Runs `read`, and says in front of any error where in the file it was.
template <class Read>
void within(std::string_view kind, std::string_view name, const Read& read) {
    try {
        read();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(kind) + " \"" + std::string(name) + "\": " + error.what());
    }
}

} // namespace engine::skeletonValues
