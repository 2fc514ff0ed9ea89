#pragma once

#include "sound/Layer.h"
#include "sound/Line.h"

namespace sound {

/// The layer that the line describes, or nothing when its first word is not a wave.
std::optional<Layer> readLayer(Line& line);

} // namespace sound
