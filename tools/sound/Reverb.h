#pragma once

#include "sound/Audio.h"

namespace sound {

/// Adds to `audio` the sound of `send` in a room that takes `seconds` to fall silent.
void addReverb(Audio& audio, const Samples& send, double seconds);

} // namespace sound
