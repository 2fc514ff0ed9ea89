#pragma once

#include "sound/Sound.h"

#include <optional>
#include <string_view>

namespace sound {

std::optional<Instrument> instrumentNamed(std::string_view name);

/// The key that strikes this drum on any kit.
std::optional<int> drumNamed(std::string_view name);

} // namespace sound
