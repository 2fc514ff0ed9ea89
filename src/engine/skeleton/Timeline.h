#pragma once

#include "engine/skeleton/Curve.h"
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

/// One value over time. It has none before its first key, and keeps that of the last key for ever.
template <class Value>
struct Timeline {
    struct Key {
        float time = 0;
        Value value{};
        Curve curve;
    };

    /// In the order of their times.
    std::vector<Key> keys;

    /// The last key at or before `time`, or null.
    const Key* keyAt(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        return next == keys.begin() ? nullptr : &*std::prev(next);
    }

    /// The value along the curve between the keys around `time`.
    std::optional<Value> valueAt(float time) const {
        const Key* key = keyAt(time);
        if (!key)
            return std::nullopt;
        if (key == &keys.back())
            return key->value;
        const Key& next = key[1];
        return between(key->value, next.value, key->curve.progress((time - key->time) / (next.time - key->time)));
    }
};

} // namespace engine
