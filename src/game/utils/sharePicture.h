#pragma once

#include "game/Root.h"

/// The one picture that the player can post, mail or keep.
namespace game {

/// In the temporary folder.
inline constexpr std::string_view sharePictureFile = "hustingsHavocShareGraphic.png";

/// Replaces the picture by one of `object`, at full resolution. On Android it also goes into the photo library.
void writeSharePicture(Root& root, DisplayObject& object);
/// The same for a picture among the resources, which needs neither drawing nor encoding.
void writeSharePicture(Root& root, std::string_view resource);
/// Copies the picture to the photo library.
void saveSharePicture(Root& root);
/// Opens the mail composer with the picture, `opening`, and where to get the game.
void mailSharePicture(Root& root, std::string_view opening);
/// The same, with a dare to beat `score`.
void mailScore(Root& root, int score);

/// The address of the game's download page, and the same without its scheme.
std::string downloadLink(const Root& root);
std::string shortDownloadLink(const Root& root);

/// Tells the analytics where the picture went.
void logShare(Root& root, std::string_view area);

} // namespace game
