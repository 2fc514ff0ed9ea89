#pragma once

#include "engine/files/Reading.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

enum class Folder { resource, documents, temporary };

/// Whole files in the game's three folders. A name that would leave its folder names no file, and in the folders that
/// the game writes, neither does one that passes through a link on its way.
class Files {
public:
    struct Folders {
        std::filesystem::path resource;
        std::filesystem::path documents;
        std::filesystem::path temporary;
    };

    explicit Files(Folders folders) : folders_(std::move(folders)) {}

    std::optional<std::filesystem::path> path(std::string_view name, Folder folder = Folder::resource) const;
    /// A link counts, wherever it leads.
    bool exists(std::string_view name, Folder folder = Folder::resource) const;
    /// Read by `readFile`. In the folders that the game writes, a link in the file's place is no file, and a file
    /// longer than `largestStored` is none of the documents.
    FileContent read(std::string_view name, Folder folder = Folder::resource) const;

    /// Either the whole new content is on disk afterwards or the old one is, whenever the power goes.
    /// The resource folder is read-only.
    [[nodiscard]] std::error_code write(std::string_view name, std::string_view content, Folder folder) const;
    /// Never replaces a file.
    [[nodiscard]] std::error_code rename(std::string_view from, std::string_view to, Folder folder) const;

    struct SetAside {
        bool isMoved;
        /// What became of the file, in a line of the log.
        std::string line;
    };
    /// Moves a file that the game can't take to the first free "NAME.damaged-N" beside it, out of the way but kept.
    SetAside setAside(std::string_view name, Folder folder = Folder::documents) const;

private:
    Folders folders_;
};

/// Writes a temporary file, flushes it to the disk and renames it. Makes the folders on the way.
[[nodiscard]] std::error_code writeFile(const std::filesystem::path& path, std::string_view content);

} // namespace engine
