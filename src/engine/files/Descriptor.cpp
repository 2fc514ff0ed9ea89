/*
 * Wraps the system's calls on an open file, which is closed along with its owner.
 */
#include "engine/files/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

Descriptor::~Descriptor() {
    if (isOpen())
        ::close(number_);
}

std::optional<std::size_t> Descriptor::regularFileSize() const {
    struct stat facts {};
    if (!isOpen() || ::fstat(number_, &facts) != 0 || !S_ISREG(facts.st_mode))
        return std::nullopt;
    return static_cast<std::size_t>(facts.st_size);
}

// The system may take only part of the content, so the loop goes on with the rest. An interrupted
// call gives -1, which removes nothing and is tried again.
std::error_code Descriptor::write(std::string_view content) const {
    while (!content.empty()) {
        const ssize_t count = ::write(number_, content.data(), content.size());
        if (count < 0 && errno != EINTR)
            return lastError();
        content.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return {};
}

} // namespace engine
