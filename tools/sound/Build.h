#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sound {

struct BuildPaths {
    std::filesystem::path sources;
    std::filesystem::path resources;
    std::filesystem::path stamps;
    std::filesystem::path soundFont;
    std::filesystem::path tool; ///< The running program: a changed tool renders everything again.
};

struct BuildReport {
    std::size_t rendered = 0;
    std::vector<std::string> errors;
};

/// Brings music/ and sfx/ of the resources up to date, on all cores, and removes from them whatever has no source.
/// Staleness goes by content alone, never by dates or paths.
BuildReport build(const BuildPaths& paths);

} // namespace sound
