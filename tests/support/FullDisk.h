#pragma once

#include <csignal>
#include <cstddef>
#include <sys/resource.h>

namespace support {

/// Lets no file of this process grow past a size, as a disk with that much room left would: a longer write fails with
/// EFBIG. Everything goes back when it ends.
class FullDisk {
public:
    explicit FullDisk(std::size_t room) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit limit{.rlim_cur = room, .rlim_max = oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit oldLimit_{};
    void (*oldSignal_)(int);
};

} // namespace support
