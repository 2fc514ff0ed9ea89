#pragma once

#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

namespace soak {

/// Hears what is done to a file from now on.
class Watch {
public:
    Watch(const std::filesystem::path& path, std::uint32_t events) : descriptor_(inotify_init1(IN_CLOEXEC)) {
        if (inotify_add_watch(descriptor_, path.c_str(), events) < 0)
            throw std::system_error(errno, std::generic_category(), path);
    }
    Watch(const Watch&) = delete;
    ~Watch() { close(descriptor_); }

    void await(const char* what) const {
        constexpr int longestMilliseconds = 60'000;
        if (pollfd wanted{descriptor_, POLLIN}; poll(&wanted, 1, longestMilliseconds) != 1)
            throw std::runtime_error(std::string("the game never ") + what);
    }

private:
    int descriptor_;
};

} // namespace soak
