/*
 * Works out where the game's resources, data, settings and pictures are, and makes sure that the
 * data folder can be used. The user's folders come from environment variables, with a fallback
 * below HOME, and an empty path stands for one that has no place. `findFolders` only names paths;
 * `makeDataFolder` creates the data folder and proves it by making a file. Missing resources or an
 * unusable data folder throw, while missing settings or pictures don't.
 */
#include "desktop/Folders.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr const char* folderName = "hustings-havoc";

fs::path resourceFolder() {
    // The link leads to the running program itself, so the search doesn't depend on the current
    // folder.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // The first folder with a settings.json wins, so resources beside the program go before
    // installed ones. If the installed path is absolute, joining it drops `programs`.
    for (const fs::path& folder : {programs / "resources", programs / HAVOC_INSTALLED_RESOURCES})
        if (fs::exists(folder / "settings.json"))
            return folder;
    throw std::runtime_error(fmt::format("The game's resources aren't in {}", (programs / "resources").native()));
}

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is unset and one that is empty look the same to the callers.
    return value ? value : "";
}

/// The folder that the variable names, or else its usual place in the home folder.
fs::path userFolder(const char* variable, const char* belowHome) {
    if (fs::path named = fromEnvironment(variable); named.is_absolute())
        return named;
    const fs::path home = fromEnvironment("HOME");
    // Joining to an empty home would give a relative path such as .config, below whatever folder
    // is current.
    return home.empty() ? home : home / belowHome;
}

fs::path userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

fs::path userDataFolder() {
    if (fs::path data = userFolder("XDG_DATA_HOME", ".local/share"); !data.empty())
        return data;
    throw std::runtime_error("There is no home folder to keep progress in: name a folder with --data-dir");
}

/// Why no file can be made in the folder, found by making one that goes when it is closed.
std::error_code whyNotWritable(const fs::path& folder) {
    if (const engine::Descriptor probe(folder, O_TMPFILE | O_WRONLY); probe.isOpen())
        return {};
    // Not every kind of disk makes such files.
    if (errno != EOPNOTSUPP)
        return engine::lastError();
    // The process id keeps two running copies apart, and O_EXCL makes the open fail rather than
    // touch a file that is already there.
    const fs::path named = folder / fmt::format(".probe-{}", ::getpid());
    if (const engine::Descriptor probe(named, O_CREAT | O_EXCL | O_WRONLY); !probe.isOpen())
        return engine::lastError();
    // The folder has proved writable by now, so a failure to remove the probe doesn't count
    // against it.
    std::error_code ignored;
    fs::remove(named, ignored);
    return {};
}

} // namespace

engine::Files::Folders findFolders(const fs::path& dataDir) {
    const fs::path documents = dataDir.empty() ? userDataFolder() / folderName : dataDir;
    return {.resource = resourceFolder(), .documents = documents, .temporary = documents / "temporary"};
}

void makeDataFolder(const fs::path& folder) {
    std::error_code error;
    const auto refuse = [&](std::string_view why) {
        throw std::runtime_error(fmt::format("The data folder {} can't be used: {}", folder.native(), why));
    };
    // `exists` follows links, so a dangling one would look like a free path to the checks below.
    if (fs::is_symlink(fs::symlink_status(folder, error)) && !fs::exists(folder, error))
        refuse(fmt::format("it is a link to {}, which isn't there", fs::read_symlink(folder, error).native()));
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        refuse("it is there, and isn't a folder");
    // A folder that is already there is no error, and missing parents are made too.
    if (fs::create_directories(folder, error); error)
        refuse(fmt::format("it can't be made: {}", error.message()));
    if (error = whyNotWritable(folder); error)
        refuse(fmt::format("no file can be made in it: {}", error.message()));
}

fs::path findSettings(const fs::path& given) {
    const fs::path config = userConfigFolder();
    const fs::path own = config / folderName / "settings.json";
    std::error_code ignored;
    // A given file is returned even if it doesn't exist, while the user's own counts only if it
    // does.
    return given.empty() && !config.empty() && fs::exists(own, ignored) ? own : given;
}

fs::path findPictures(const engine::Log& log) {
    const fs::path home = fromEnvironment("HOME");
    if (home.empty())
        return {};
    // The desktop names it in a line like XDG_PICTURES_DIR="$HOME/Bilder".
    const fs::path named = userConfigFolder() / "user-dirs.dirs";
    const auto file = engine::readFile(named);
    if (!file && file.error != std::errc::no_such_file_or_directory)
        log.write(fmt::format("{} can't be read, so pictures go to the usual folder: {}", named.native(),
                              file.error.message()));
    // The newline in front lets the key match on the first line too. With a newline in the key, a
    // line that is commented out can't match.
    const std::string lines = '\n' + file.value_or("");
    constexpr std::string_view key = "\nXDG_PICTURES_DIR=\"";
    const auto found = lines.find(key);
    if (found == lines.npos)
        return home / "Pictures";
    std::string_view value = std::string_view(lines).substr(found + key.size());
    value = value.substr(0, value.find_first_of("\"\n"));
    if (constexpr std::string_view belowHome = "$HOME/"; value.starts_with(belowHome))
        value.remove_prefix(belowHome.size());
    // "$HOME/Bilder" is down to "Bilder" here and goes below the home folder. An absolute value
    // such as "/srv/pictures" replaces the home folder in the join.
    return home / value;
}

} // namespace desktop
