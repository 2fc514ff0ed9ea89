#pragma once

#include "game/data/Field.h"

namespace game {

struct BonusSettings {
    /// How far the walls move out of the screen, as a fraction of its width.
    float border_offset = 0;
    /// The walkers' speeds, in content units a second.
    int min_speed = 0;
    int max_speed = 0;

    static BonusSettings read(const Field& file);
};

} // namespace game
