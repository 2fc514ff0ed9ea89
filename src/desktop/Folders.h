#pragma once

#include "engine/files/Files.h"

namespace desktop {

/// The resources lie beside the running program, or where the installation put them; it throws when they don't.
/// The documents are in `dataDir`, or where the user's programs keep their data if that is empty.
engine::Files::Folders findFolders(const std::filesystem::path& dataDir);

/// The file that overrides the default settings: the given one, or else the user's own. Empty when there is neither.
std::filesystem::path findSettings(const std::filesystem::path& given);

/// The user's pictures folder. Empty without a home folder.
std::filesystem::path findPictures();

} // namespace desktop
