#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

using Path = std::filesystem::path;
using Json = nlohmann::json;

/// A fault in a source, whose message begins with the file's name.
struct SourceError : std::runtime_error {
    SourceError(const Path& file, const std::string& fault) : runtime_error(file.string() + ": " + fault) {}
};

/// Runs `work` and lays any error that names no file yet at the door of this one.
template <class Work>
auto blaming(const Path& file, const Work& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
}

std::string readFile(const Path& file);
Json readJson(const Path& file);
/// Makes the folders on the way. A reader never sees half a file.
void writeFile(const Path& file, std::string_view bytes);

/// The files of a folder with this extension, sorted by name.
std::vector<Path> filesIn(const Path& folder, std::string_view extension);
/// The folder itself and all those below it, sorted by name.
std::vector<Path> foldersBelow(const Path& folder);
/// Appends to the last name, where `replace_extension` would cut it at a dot.
Path withSuffix(Path path, std::string_view suffix);

} // namespace art
