#pragma once

#include "art/Files.h"

#include <functional>

namespace art {

struct Output {
    /// Where the file would lie among the sources; it goes to the same place among the resources.
    Path file;
    std::string bytes;
};

/// Files that are made together, and made again when any of their inputs changes.
struct Job {
    /// The source that the job is known by.
    Path source;
    std::function<std::vector<Path>()> inputs;
    std::function<std::vector<Output>()> run;
};

/// All there is to do for a folder of art sources. A broken source doesn't throw here, but in its own job.
std::vector<Job> findJobs(const Path& sources);

} // namespace art
