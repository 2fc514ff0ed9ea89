#pragma once

#include "engine/Random.h"

#include <algorithm>
#include <optional>

/// Helpers for lists and maps. These are values, so a deep copy is an assignment.
namespace brio {

/// The first position that holds `value`, from 0.
template <class List, class Value>
std::optional<std::size_t> indexOf(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

/// The key of the first entry that holds `value`.
template <class Map, class Value>
std::optional<typename Map::key_type> search(const Map& map, const Value& value) {
    for (const auto& [key, each] : map)
        if (each == value)
            return key;
    return std::nullopt;
}

/// Another name for `search`.
template <class Map, class Value>
auto find(const Map& map, const Value& value) {
    return search(map, value);
}

template <class List, class Value>
std::size_t instances(const List& list, const Value& value) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), value));
}

template <class List>
List& shuffle(List& list, engine::Random& random) {
    for (std::size_t i = 0; i < 20 * list.size(); ++i) {
        auto& first = random.pick(list);
        std::swap(first, random.pick(list));
    }
    return list;
}

} // namespace brio
