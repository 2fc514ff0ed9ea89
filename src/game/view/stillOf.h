#pragma once

#include "brio/display/Atlas.h"

#include <stdexcept>

namespace game {

/// A frame that the game can't do without. Throws when the sheet lacks it.
inline engine::Ref<engine::Image> stillOf(const brio::Atlas& sheet, std::string_view name,
                                          engine::Point anchor = brio::centered) {
    if (auto image = sheet.still(name, anchor))
        return image;
    throw std::runtime_error("A sheet lacks the frame " + std::string(name));
}

} // namespace game
