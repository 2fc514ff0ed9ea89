#pragma once

#include <chrono>
#include <string>

namespace engine {

/// Local notifications. They outlast the run that scheduled them.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Returns an id that no earlier notification had.
    virtual std::string schedule(std::chrono::seconds delay, const std::string& alert) = 0;
    /// An id that isn't pending is ignored.
    virtual void cancel(const std::string& id) = 0;
};

} // namespace engine
