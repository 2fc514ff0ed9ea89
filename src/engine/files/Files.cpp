/*
 * Maps names to paths in the three folders and does the reading, writing and renaming there. Each
 * operation on a name goes through `path` first, which refuses names that lead out of the folder.
 * Writing goes through a `Draft`, so a file is replaced as a whole.
 */
#include "engine/files/Files.h"

#include "engine/files/Draft.h"

#include <fmt/core.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// A folder on the way from the folder to the file that is a link, which may lead anywhere.
bool passesThroughALink(const fs::path& folder, const fs::path& relative) {
    fs::path onTheWay = folder;
    // The last part is left out: whether the file itself may be a link is for the caller to
    // decide.
    for (auto part = relative.begin(); part != relative.end() && std::next(part) != relative.end(); ++part) {
        onTheWay /= *part;
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(onTheWay, ignored)))
            return true;
    }
    return false;
}

} // namespace

std::error_code writeFile(const fs::path& path, std::string_view content) {
    Draft draft(path, fs::path(path) += ".part");
    const std::error_code error = draft.write(content);
    return error ? error : draft.commit();
}

std::optional<fs::path> Files::path(std::string_view name, Folder folder) const {
    // Normalizing leaves ".." only at the front, so one look at the first part is enough: "a/../b"
    // becomes "b", while "a/../../b" becomes "../b" and is refused. A null character would end the
    // name early in the system's calls.
    const fs::path relative = fs::path(name).lexically_normal();
    if (name.find('\0') != name.npos || relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;
    if (folder == Folder::resource)
        return folders_.resource / relative;
    const fs::path& root = folder == Folder::documents ? folders_.documents : folders_.temporary;
    // The documents folder may be a link, to another disk say. The temporary folder lies in it.
    std::error_code ignored;
    if (passesThroughALink(root, relative) ||
        (folder == Folder::temporary && fs::is_symlink(fs::symlink_status(root, ignored))))
        return std::nullopt;
    return root / relative;
}

bool Files::exists(std::string_view name, Folder folder) const {
    const auto file = path(name, folder);
    std::error_code ignored;
    // The status is that of a link itself, so one that leads nowhere still counts as taken.
    // `rename` relies on this.
    return file && fs::exists(fs::symlink_status(*file, ignored));
}

FileContent Files::read(std::string_view name, Folder folder) const {
    const auto file = path(name, folder);
    if (!file)
        return {{}, std::make_error_code(std::errc::invalid_argument)};
    return readFile(*file, {.limit = folder == Folder::documents ? largestStored : largestResource,
                            .followsLinks = folder == Folder::resource});
}

std::error_code Files::write(std::string_view name, std::string_view content, Folder folder) const {
    const auto file = path(name, folder);
    if (!file || folder == Folder::resource)
        return std::make_error_code(std::errc::permission_denied);
    return writeFile(*file, content);
}

std::error_code Files::rename(std::string_view from, std::string_view to, Folder folder) const {
    const auto source = path(from, folder);
    const auto target = path(to, folder);
    if (!source || !target || folder == Folder::resource)
        return std::make_error_code(std::errc::permission_denied);
    // The system's rename would silently replace the target.
    if (exists(to, folder))
        return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    fs::rename(*source, *target, error);
    return error;
}

Files::SetAside Files::setAside(std::string_view name, Folder folder) const {
    // Only a taken name leads to the next number; any other error ends the search. With
    // "a.damaged-1" present, "a" becomes "a.damaged-2".
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", name, number);
        const std::error_code error = rename(name, aside, folder);
        if (error == std::errc::file_exists)
            continue;
        if (error)
            return {false, fmt::format("{} is left as it is: {}", name, error.message())};
        return {true, fmt::format("{} was moved to {}", name, path(aside, folder)->native())};
    }
}

} // namespace engine
