#pragma once

#include "game/Root.h"

namespace game {

/// Tells the analytics the player's city and region. It is tried once in an installation, whatever comes of it, and
/// given up when `scope` ends before a permission has been granted.
void checkLocationOnce(Root& root, Scope& scope);

} // namespace game
