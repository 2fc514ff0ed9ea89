/*
 * Reads, writes and lists files for the art tools. A file that can't be read or written is thrown
 * as a SourceError, and lists come back sorted because directory iteration has no fixed order.
 */
#include "art/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace art {

namespace fs = std::filesystem;

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some systems a folder can be opened as a stream, so opening alone doesn't prove that it
    // is a file.
    if (!stream || !fs::is_regular_file(file))
        throw SourceError(file, "can't be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Json readJson(const Path& file) {
    return blaming(file, [&] { return Json::parse(readFile(file)); });
}

void writeFile(const Path& file, std::string_view bytes) {
    // absolute() gives a bare file name a parent folder, where parent_path() alone would be empty.
    fs::create_directories(fs::absolute(file).parent_path());
    const Path partial = withSuffix(file, ".partial");
    std::ofstream stream(partial, std::ios::binary);
    stream << bytes;
    // Closing flushes what is left, so a full disk shows in the check below, before the rename
    // replaces the old file.
    stream.close();
    if (!stream)
        throw SourceError(file, "can't be written");
    fs::rename(partial, file);
}

std::vector<Path> filesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::vector<Path> foldersBelow(const Path& folder) {
    std::vector<Path> folders{folder};
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_directory())
            folders.push_back(entry.path());
    std::ranges::sort(folders);
    return folders;
}

Path withSuffix(Path path, std::string_view suffix) {
    // Appends without a separator and keeps the extension: a.json becomes a.json.partial.
    return path += suffix;
}

} // namespace art
