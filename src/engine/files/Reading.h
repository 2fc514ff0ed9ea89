#pragma once

#include "engine/files/Descriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

/// Far more than the game ever saves in one file, or than a text of the user's holds.
constexpr std::size_t largestStored = 1 << 20;
/// Far more than the largest picture, sound or font of the game's.
constexpr std::size_t largestResource = 64 << 20;

/// How a file may be read.
struct Reading {
    std::size_t limit = largestStored;
    /// A link in the file's place, wherever it leads, is read as no file when this is false.
    bool followsLinks = true;
};

/// The errors of a file that is there but isn't one that the game reads.
enum class FileError { notARegularFile = 1, aLink, tooLarge };
std::error_code make_error_code(FileError error);

/// A file's content, or nothing and why.
struct FileContent : std::optional<std::string> {
    std::error_code error;

    bool operator==(const FileContent&) const = default;
};

/// The one way in which the game opens a file to read: it never waits, as it would for a FIFO's writer, and opens only
/// a regular file of at most `rule.limit` bytes. Otherwise it is closed, and `error` says why.
Descriptor openToRead(const std::filesystem::path& path, const Reading& rule, std::error_code& error);
/// All of a file that `openToRead` opens.
FileContent readFile(const std::filesystem::path& path, const Reading& rule = {});

} // namespace engine

template <>
struct std::is_error_code_enum<engine::FileError> : std::true_type {};
