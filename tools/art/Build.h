#pragma once

#include "art/Files.h"

namespace art {

struct BuildFolders {
    Path sources;
    Path resources;
    /// The file that remembers what was made from what. It holds no absolute path, so it can move with the resources.
    Path stamps;
};

struct BuildResult {
    int jobsRun = 0;
    /// One line for each broken source, beginning with its name.
    std::vector<std::string> errors;
};

/// Brings the art in the resource folder up to date: makes what has changed in content, and removes what has lost its
/// source. A broken source doesn't stop the others. A new `toolVersion` makes everything again.
BuildResult build(const BuildFolders& folders, std::string_view toolVersion);

} // namespace art
