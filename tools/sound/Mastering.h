#pragma once

#include "sound/Audio.h"
#include "sound/Sound.h"

namespace sound {

/// Brings a mix to its loudness with its peaks held down. A loop gets its tail wrapped into its start; anything else
/// is made to start at once and to end in silence.
void master(Audio& audio, const Sound& sound);

} // namespace sound
