/*
 * Copies a picture from the temporary folder into a photo folder under a numbered name, and tells
 * the player how it went. The constructor settles the folder for good; each save then looks for
 * the first free number.
 */
#include "desktop/services/PhotoFolder.h"

#include "desktop/Folders.h"
#include "desktop/services/overlay/Overlay.h"
#include "engine/Runtime.h"

#include <fmt/core.h>

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view folderName = "Hustings Havoc";

} // namespace

PhotoFolder::PhotoFolder(engine::Runtime& runtime, Overlay& overlay, bool inUserPictures)
    : runtime_(runtime), overlay_(overlay), folder_(*runtime.files.path(folderName, engine::Folder::documents)) {
    // The documents folder set above stays in use when the pictures folder isn't wanted or can't
    // be found.
    if (const fs::path pictures = inUserPictures ? findPictures(runtime.log) : fs::path(); !pictures.empty()) {
        folder_ = pictures / folderName;
        isInDataFolder_ = false;
    }
}

bool PhotoFolder::save(const std::string& name) {
    if (const std::error_code error = copy(name)) {
        runtime_.log.write(fmt::format("{} can't be saved in {}: {}", name, folder_.native(), error.message()));
        overlay_.showNote("Picture not saved", error.message());
        return false;
    }
    // Only the last two parts of the path are shown, such as "Pictures/Hustings Havoc".
    overlay_.showNote("Picture saved", folder_.parent_path().filename() / folderName);
    return true;
}

std::error_code PhotoFolder::copy(const std::string& name) const {
    const auto content = runtime_.files.read(name, engine::Folder::temporary);
    if (!content)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    const fs::path source(name);
    for (int number = 1;; ++number) {
        // From "shot.png" come "shot-001.png", "shot-002.png" and so on. After 999 the number
        // simply grows to four digits.
        const std::string file = fmt::format("{}-{:03}{}", source.stem().native(), number, source.extension().native());
        // In the data folder, a link in the folder's place mustn't take the picture elsewhere.
        if (isInDataFolder_ && !runtime_.files.path(fmt::format("{}/{}", folderName, file), engine::Folder::documents))
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        const fs::path target = folder_ / file;
        // The link itself is examined, not its target, so even a dangling link counts as taken and
        // isn't written through. If the check fails, the name counts as free, which ends the loop
        // and leaves the error to the write.
        if (std::error_code ignored; !fs::exists(fs::symlink_status(target, ignored)))
            return engine::writeFile(target, *content);
    }
}

} // namespace desktop
