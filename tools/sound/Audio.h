#pragma once

#include <cmath>
#include <vector>

namespace sound {

constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

/// One or two channels of equal length.
using Audio = std::vector<Samples>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Adds `source` to `target` from frame `offset` on, as far as it fits.
inline void mixInto(Samples& target, const Samples& source, double gain, std::size_t offset = 0) {
    for (std::size_t frame = 0; frame < source.size() && offset + frame < target.size(); ++frame)
        target[offset + frame] += static_cast<float>(source[frame] * gain);
}

} // namespace sound
