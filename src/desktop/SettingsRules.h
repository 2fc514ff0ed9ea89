#pragma once

#include "engine/files/Files.h"

namespace desktop {

/// Reads the default settings and the file that overrides them, if there is one, as the game will. Throws one line
/// that names the setting when a value isn't one that docs/settings.md allows.
void checkSettings(const engine::Files::Folders& folders, const std::filesystem::path& file);

} // namespace desktop
