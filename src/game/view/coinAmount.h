#pragma once

#include "game/Root.h"

namespace game {

/// A coin and a number beside it, centred together. The coin grows with the font.
Ref<Group> newCoinAmount(Root& root, std::string_view amount, float fontSize = 100, Color color = {});

} // namespace game
