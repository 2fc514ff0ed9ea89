#pragma once

#include "game/data/Field.h"

namespace game {

struct ObjectData;

/// What debris sounds like when it lands.
struct DropSounds {
    /// Sound files of `SFX`, by a debris image's `file`. Every debris image has one.
    std::map<std::string, std::string_view, std::less<>> CrushSFX;

    static DropSounds read(const Field& file, const ObjectData& objects);
};

} // namespace game
