#include "desktop/services/DataLock.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {

DataLock::DataLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Locking the folder itself needs no room on the disk and no right to write.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error(fmt::format("The game is already running on the data folder {}", folder.native()));
    }
}

DataLock::~DataLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace desktop
