#pragma once

#include "sound/Audio.h"
#include "sound/Sound.h"

#include <filesystem>

namespace sound {

/// Plays every part and layer at its level, in the room. A loop runs on past its length until all has died away.
Audio mixDown(const Sound& sound, std::size_t channels, const std::filesystem::path& soundFont);

} // namespace sound
