#include "desktop/services/PhotoFolder.h"

#include "desktop/services/overlay/Overlay.h"
#include "engine/Runtime.h"

#include <cstdlib>
#include <fmt/core.h>

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view folderName = "Hustings Havoc";

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// As the desktop names it in user-dirs.dirs, in a line like XDG_PICTURES_DIR="$HOME/Bilder".
fs::path userPictures(const fs::path& home) {
    const fs::path config = fromEnvironment("XDG_CONFIG_HOME");
    const std::string lines =
        '\n' + engine::readFile((config.empty() ? home / ".config" : config) / "user-dirs.dirs").value_or("");
    constexpr std::string_view key = "\nXDG_PICTURES_DIR=\"";
    const auto found = lines.find(key);
    if (found == lines.npos)
        return home / "Pictures";
    std::string_view value = std::string_view(lines).substr(found + key.size());
    value = value.substr(0, value.find_first_of("\"\n"));
    if (constexpr std::string_view belowHome = "$HOME/"; value.starts_with(belowHome))
        value.remove_prefix(belowHome.size());
    return home / value;
}

} // namespace

PhotoFolder::PhotoFolder(engine::Runtime& runtime, Overlay& overlay, bool inUserPictures)
    : runtime_(runtime), overlay_(overlay), folder_(*runtime.files.path(folderName, engine::Folder::documents)) {
    if (const fs::path home = fromEnvironment("HOME"); inUserPictures && !home.empty())
        folder_ = userPictures(home) / folderName;
}

bool PhotoFolder::save(const std::string& name) {
    if (const std::error_code error = copy(name)) {
        runtime_.log.write(fmt::format("{} can't be saved in {}: {}", name, folder_.native(), error.message()));
        overlay_.showNote("Picture not saved", error.message());
        return false;
    }
    overlay_.showNote("Picture saved", folder_.parent_path().filename() / folderName);
    return true;
}

std::error_code PhotoFolder::copy(const std::string& name) const {
    const auto content = runtime_.files.read(name, engine::Folder::temporary);
    if (!content)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    const fs::path source(name);
    for (int number = 1;; ++number) {
        const fs::path target =
            folder_ / fmt::format("{}-{:03}{}", source.stem().native(), number, source.extension().native());
        if (std::error_code ignored; !fs::exists(fs::symlink_status(target, ignored)))
            return engine::writeFile(target, *content);
    }
}

} // namespace desktop
