#pragma once

#include "desktop/DeviceProfile.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace CLI {
class App;
}

namespace desktop {

/// What the command line asks for. An empty path is one that wasn't given.
struct Options {
    std::optional<engine::Size> size;
    bool fullscreen = false;
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    Device device = Device::android;
};

/// Adds the flags that the game and its tools have in common: all but `--fullscreen`.
void addCommonFlags(CLI::App& command, Options& options);

/// Reads the arguments, without the program's name. Returns false when they ask for the help or the version, which
/// it has printed. Throws one clear line for a bad flag or value.
bool parseFlags(CLI::App& command, std::vector<std::string> arguments);

/// The game's own command line, read as by `parseFlags`.
std::optional<Options> parseOptions(std::vector<std::string> arguments);

} // namespace desktop
