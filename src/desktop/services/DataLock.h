#pragma once

#include <filesystem>

namespace desktop {

/// Keeps a second game out of a data folder, so that two windows can't overwrite each other's progress. The system
/// lets go of it however the process ends.
class DataLock {
public:
    /// Makes the folder. Throws one clear line when another game holds it; a folder that can't be made or locked
    /// is used without a lock.
    explicit DataLock(const std::filesystem::path& folder);
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
    ~DataLock();

private:
    int descriptor_ = -1;
};

} // namespace desktop
