#include "desktop/Folders.h"

#include <cstdlib>
#include <fmt/core.h>

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr const char* folderName = "hustings-havoc";

fs::path resourceFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {programs / "resources", programs.parent_path() / "share" / folderName})
        if (fs::exists(folder / "settings.json"))
            return folder;
    throw std::runtime_error(fmt::format("The game's resources aren't in {}", (programs / "resources").native()));
}

fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share";
    throw std::runtime_error("There is no home folder to keep progress in: name a folder with --data-dir");
}

} // namespace

engine::Files::Folders findFolders(const fs::path& dataDir) {
    const fs::path documents = dataDir.empty() ? userDataFolder() / folderName : dataDir;
    return {.resource = resourceFolder(), .documents = documents, .temporary = documents / "temporary"};
}

} // namespace desktop
