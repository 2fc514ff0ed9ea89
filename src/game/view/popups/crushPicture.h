#pragma once

#include "game/Root.h"

namespace game {

struct ShareArgs;

/// The hero at the moment of the crush, framed and signed with the game's logo. It is as large as its frame.
Ref<DisplayObject> newCrushPicture(Root& root, const ShareArgs& args);

} // namespace game
