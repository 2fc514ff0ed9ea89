#pragma once

#include "brio/vocabulary.h"

namespace game {

/// The fade that the parts of the continue popup come and go by.
inline engine::Tween fadeTo(float alpha, engine::Duration delay = {}) {
    return {.time = engine::Duration(250), .delay = delay, .easing = engine::easing::outQuad, .alpha = alpha};
}

} // namespace game
