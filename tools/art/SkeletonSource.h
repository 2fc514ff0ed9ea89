#pragma once

#include "art/Files.h"
#include "art/Frame.h"

#include <set>

namespace art {

/// The folder of the hero's skeleton, in which every drawing is a costume with a sheet of its own.
bool isWardrobe(const Path& folder);
/// A skeleton is a JSON file that has bones.
bool isSkeleton(const Path& file);

/// The folder of the sheet that a skeleton draws from. Nothing for the hero, and for one made of single images.
std::optional<Path> sheetFolderOf(const Path& skeleton);

/// Those of the named frames that lie beside the skeleton as single images.
Frames singleImagesFor(const Path& skeleton, const std::set<std::string>& names);

} // namespace art
