#pragma once

#include "sound/Sound.h"

#include <string>

namespace sound {

/// Reads a score or a recipe; they share one language (docs/sound.md). Throws `SourceError`, which names `file`.
Sound readSound(const std::string& file, const std::string& text);

} // namespace sound
