#pragma once

#include "sound/Audio.h"

namespace sound {

/// In dB below full scale, weighted as the ear hears: less rumble, more treble.
struct Loudness {
    double average;
    double loudest;       ///< Of the loudest tenth of a second.
    double whileSounding; ///< The average with the rests left out.
};

Loudness measure(const Audio& audio);

} // namespace sound
