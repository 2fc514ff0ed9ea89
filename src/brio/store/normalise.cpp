/*
 * Rebuilds a JSON value recursively and leaves the input as it was: fromText converts the texts,
 * while fromMap and normalise call each other for nested entries.
 */
#include "brio/store/normalise.h"

#include "brio/strings.h"

#include <nlohmann/json.hpp>

namespace brio {

using engine::Json;

namespace {

Json fromText(const std::string& text) {
    if (text == "true" || text == "false")
        return text == "true";
    const auto number = toNumber(text);
    if (!number)
        return text;
    constexpr double largestExact = 9e15;
    // Below 9e15 a double holds whole numbers exactly, so "12.0" can become the integer 12. Larger
    // ones stay doubles.
    const bool whole = *number == std::floor(*number) && std::abs(*number) < largestExact;
    return whole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
}

Json fromMap(const Json& map) {
    Json result = Json::object();
    for (const auto& [key, entry] : map.items()) {
        const auto number = toNumber(key);
        result[number ? toText(*number) : key] = normalise(entry);
    }
    // The keys are distinct, so finding 1 to size() proves that there are no others. Keys 1 and 2
    // make a list; 1 and 3 stay a map.
    for (std::size_t position = 1; position <= result.size(); ++position)
        if (!result.contains(std::to_string(position)))
            return result;
    // An empty map stays a map.
    Json list = result.empty() ? Json::object() : Json::array();
    for (std::size_t position = 1; position <= result.size(); ++position)
        list.push_back(std::move(result[std::to_string(position)]));
    return list;
}

} // namespace

Json normalise(const Json& value) {
    if (value.is_string())
        return fromText(value);
    if (value.is_object())
        return fromMap(value);
    if (!value.is_array())
        return value;
    Json list = Json::array();
    for (const Json& entry : value)
        list.push_back(normalise(entry));
    return list;
}

} // namespace brio
