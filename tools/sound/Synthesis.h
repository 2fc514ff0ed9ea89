#pragma once

#include "sound/Audio.h"
#include "sound/Layer.h"

namespace sound {

/// Renders all copies of a layer, from its own start and at no particular level. The seed decides its noise and
/// scatter.
Samples synthesise(const Layer& layer, unsigned seed);

} // namespace sound
