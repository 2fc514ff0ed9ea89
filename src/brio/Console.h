#pragma once

#include <string>

namespace engine {
class Log;
}

namespace brio {

class Constants;
struct Platform;

/// Framed output for developers. It writes only in the simulator, and not once `VERBOSE` is false.
class Console {
public:
    Console(const engine::Log& log, const Platform& platform, const Constants& constants)
        : log_(log), platform_(platform), constants_(constants) {}

    void log(std::string_view text = "Message") const;
    void banner(std::string_view text = "Message") const;
    void banner(std::string_view title, std::string_view text) const;

private:
    void box(const std::string& header, std::string_view text) const;
    void write(const std::string& output) const;

    const engine::Log& log_;
    const Platform& platform_;
    const Constants& constants_;
};

} // namespace brio
