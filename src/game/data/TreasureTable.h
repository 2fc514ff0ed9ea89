#pragma once

#include "game/data/Field.h"

namespace game {

struct Treasure {
    /// A weight, above 0.
    double chance = 1;
    /// Any but "coin" pays nothing.
    std::string type;
    int value = 0;

    static Treasure read(const Field& field);
};

/// What a chest may hold.
struct TreasureTable {
    /// Never empty.
    std::vector<Treasure> treasure;

    static TreasureTable read(const Field& file);
};

} // namespace game
