#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sound {

/// Values spread evenly over a layer's length and joined by straight lines.
struct Curve {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }

    /// `progress` runs from 0 to 1.
    double at(double progress) const {
        const double position = progress * static_cast<double>(points.size() - 1);
        const auto index = static_cast<std::size_t>(position);
        return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)],
                         position - std::floor(position));
    }
};

enum class Wave { sine, triangle, square, saw, noise, wood, metal };

struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// One synthesised ingredient of a recipe. Times are in seconds. Every frequency is kept as a MIDI note number,
/// so that a sweep moves evenly to the ear. docs/sound.md explains each member under its own name.
struct Layer {
    Wave wave = Wave::sine;
    double at = 0;
    double length = 0;
    double level = 0;

    Curve pitch{{69}};
    Wobble vibrato;
    double breath = 0;
    double drive = 0;

    Curve lowpass;
    Curve highpass;
    Curve band;
    double q = 0.8;
    std::array<Curve, 3> formants;

    Curve volume; ///< Without one, the layer is struck and dies away.
    Wobble tremolo;

    int copies = 1;
    double every = 0;
    double step = 0;
    double fade = 0;
    double scatter = 0;
    double detune = 0;
};

} // namespace sound
