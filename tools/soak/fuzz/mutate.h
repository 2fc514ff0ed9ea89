#pragma once

#include "engine/Random.h"

#include <string>

namespace soak {

/// The text with a few things wrong. JSON mostly stays JSON, so that the damage gets past the parser.
std::string mutate(std::string text, engine::Random& random);

} // namespace soak
