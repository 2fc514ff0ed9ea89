#pragma once

#include "game/data/Field.h"

namespace game {

struct Credit {
    std::string name;
    /// The role.
    std::string title;
};

struct Credits {
    /// An entry without a name leaves a gap.
    std::vector<std::optional<Credit>> credits;

    static Credits read(const Field& file);
};

} // namespace game
