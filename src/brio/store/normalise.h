#pragma once

#include "engine/files/Json.h"

namespace brio {

/// Throughout a value: a text that reads as a number or a boolean becomes one, and a map with the keys 1, 2, ...
/// becomes a list.
engine::Json normalise(const engine::Json& value);

} // namespace brio
