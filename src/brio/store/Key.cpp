/*
 * Turns typed values into JSON and back. read relies on the take overload for its type, which
 * returns false for a value of the wrong kind; mend runs read and then write, so its result has
 * the form that the type is stored in.
 */
#include "brio/store/Key.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace brio {

namespace {

/// Leaves room to add to a stored number without overflowing.
constexpr double largestWhole = 1e9;

bool take(const Json& stored, bool& value) {
    return stored.is_boolean() && (value = stored, true);
}

bool take(const Json& stored, double& value) {
    return stored.is_number() && (value = stored, true);
}

bool take(const Json& stored, int& value) {
    double number = 0;
    // Clamped before the cast, which is undefined for a double beyond the range of int. 2.9 gives
    // 2, and 5e12 gives 1000000000.
    return take(stored, number) && (value = static_cast<int>(std::clamp(number, -largestWhole, largestWhole)), true);
}

bool take(const Json& stored, std::string& value) {
    return stored.is_string() && (value = stored, true);
}

bool take(const Json& stored, MaybeText& value) {
    // Normalising may have made a number of a text, so 42 gives "42" again. False counts as read
    // and leaves the value unset, while true or 1.5 is refused.
    if (stored.is_number_integer())
        value = stored.dump();
    else if (stored.is_string())
        value = stored.get<std::string>();
    return value || stored == false;
}

// An empty table may have been written as a list or as a map.

bool take(const Json& stored, TextList& list) {
    if (!stored.is_array())
        return stored.is_object() && stored.empty();
    for (const Json& entry : stored)
        if (std::string text; take(entry, text))
            list.push_back(text);
    return true;
}

bool take(const Json& stored, NumberMap& map) {
    if (!stored.is_object())
        return stored.is_array() && stored.empty();
    for (const auto& [key, entry] : stored.items())
        if (int number = 0; take(entry, number))
            map[key] = number;
    return true;
}

bool take(const Json& stored, Json& table) {
    return stored.is_object() && (table = stored, true);
}

} // namespace

template <class T>
std::optional<T> Stored<T>::read(const Json& stored) {
    T value{};
    return take(stored, value) ? std::make_optional<T>(std::move(value)) : std::nullopt;
}

template <class T>
std::shared_ptr<const Json> Stored<T>::write(const T& value) {
    // Unset is written as false because Data::set ignores null, and the old text would stay.
    if constexpr (std::is_same_v<T, MaybeText>)
        return std::make_shared<Json>(value ? Json(*value) : Json(false));
    else
        return std::make_shared<Json>(value);
}

template <class T>
std::shared_ptr<const Json> Stored<T>::mend(const Json& stored) {
    // For a NumberMap, {"a": 1, "b": "x"} comes back as {"a": 1}.
    const auto value = read(stored);
    return value ? write(*value) : nullptr;
}

// The member templates are defined in this file, so a type that isn't listed here fails to link.
template struct Stored<bool>;
template struct Stored<int>;
template struct Stored<double>;
template struct Stored<std::string>;
template struct Stored<MaybeText>;
template struct Stored<TextList>;
template struct Stored<NumberMap>;
template struct Stored<Json>;

} // namespace brio
