#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace sound {

/// The MIDI number of a note such as "C4" (60), "F#2" or "Bb5".
std::optional<int> keyOfNote(std::string_view name);

inline double hertzOfKey(double key) {
    return 440 * std::exp2((key - 69) / 12);
}

inline double keyOfHertz(double hertz) {
    return 69 + 12 * std::log2(hertz / 440);
}

} // namespace sound
