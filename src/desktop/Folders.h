#pragma once

#include "engine/files/Files.h"

namespace engine {
class Log;
}

namespace desktop {

/// The resources lie beside the running program, or where the installation put them; it throws when they don't.
/// The documents are in `dataDir`, or where the user's programs keep their data if that is empty.
engine::Files::Folders findFolders(const std::filesystem::path& dataDir);

/// Makes the data folder if need be. Throws one line that names it and says why when it can't be made, or no file
/// can be made in it.
void makeDataFolder(const std::filesystem::path& folder);

/// The file that overrides the default settings: the given one, or else the user's own. Empty when there is neither.
std::filesystem::path findSettings(const std::filesystem::path& given);

/// The user's pictures folder. Empty without a home folder. Says so when the desktop's list of folders can't be read.
std::filesystem::path findPictures(const engine::Log& log);

} // namespace desktop
