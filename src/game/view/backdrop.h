#pragma once

#include "game/Root.h"

/// What the menus and the full-screen popups share.
namespace game {

inline constexpr float titleStarWidth = 80;

/// The blue backdrop, stretched to the size of the screen.
Ref<Image> newBackdrop(Root& root);
/// The gold star that flanks a heading.
Ref<Image> newTitleStar(Root& root, float x, float width = titleStarWidth);
/// A heading between two stars.
Ref<Group> newStarredTitle(Root& root, std::string_view text, float fontSize);

} // namespace game
