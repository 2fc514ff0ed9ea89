#pragma once

#include <chrono>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>
#include <vector>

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

    /// The names that what was done since the last call concerns, waiting up to `longest` for the first. None when
    /// nothing was done in that time.
    std::vector<std::string> names(std::chrono::milliseconds longest) const {
        std::vector<std::string> found;
        if (pollfd wanted{descriptor_, POLLIN}; poll(&wanted, 1, static_cast<int>(longest.count())) != 1)
            return found;
        alignas(inotify_event) char events[4096];
        const ssize_t length = read(descriptor_, events, sizeof events);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0)
                found.emplace_back(event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return found;
    }

private:
    int descriptor_;
};

} // namespace soak
