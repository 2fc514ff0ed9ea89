#pragma once

#include "game/Root.h"

/// What the menus and the full-screen popups share.
namespace game {

/// The blue backdrop, stretched to the size of the screen.
Ref<Image> newBackdrop(Root& root);
/// A heading between two stars.
Ref<Group> newStarredTitle(Root& root, std::string_view text, float fontSize);

} // namespace game
