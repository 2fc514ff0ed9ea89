#pragma once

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
    /// Far more than the game ever saves in one file.
    static constexpr std::size_t largestStored = 1 << 20;

    struct Folders {
        std::filesystem::path resource;
        std::filesystem::path documents;
        std::filesystem::path temporary;
    };

    explicit Files(Folders folders) : folders_(std::move(folders)) {}

    std::optional<std::filesystem::path> path(std::string_view name, Folder folder = Folder::resource) const;
    /// A link counts, wherever it leads.
    bool exists(std::string_view name, Folder folder = Folder::resource) const;
    /// Nothing when the file is missing or can't be read.
    std::optional<std::string> read(std::string_view name, Folder folder = Folder::resource) const;
    /// What the game saved, read back: nothing unless it is a regular file, no link and at most `largestStored` long.
    /// So that no FIFO or device put in its place can hold the game up or fill its memory.
    std::optional<std::string> readStored(std::string_view name, Folder folder = Folder::documents) const;

    /// Either the whole new content is on disk afterwards or the old one is, whenever the power goes.
    /// The resource folder is read-only.
    [[nodiscard]] std::error_code write(std::string_view name, std::string_view content, Folder folder) const;
    /// Never replaces a file.
    [[nodiscard]] std::error_code rename(std::string_view from, std::string_view to, Folder folder) const;

private:
    Folders folders_;
};

std::optional<std::string> readFile(const std::filesystem::path& path);
/// Writes a temporary file, flushes it to the disk and renames it. Makes the folders on the way.
[[nodiscard]] std::error_code writeFile(const std::filesystem::path& path, std::string_view content);

} // namespace engine
