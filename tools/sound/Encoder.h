#pragma once

#include "sound/Audio.h"

#include <filesystem>

namespace sound {

/// Writes 16-bit WAV or gapless MP3, as the file's extension says. Throws when it can't.
void encode(const Audio& audio, const std::filesystem::path& file);

} // namespace sound
