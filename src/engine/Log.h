#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

/// Where a run's diagnostic lines go.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Writes to standard error.
    Log();
    explicit Log(Sink sink);

    void write(std::string_view line) const;

    /// Writes a defect of the game itself, such as a failing listener or a missing asset. The game survives those,
    /// but they are counted, so that a test needn't.
    void fault(std::string_view line);
    /// Counts a defect that is written in some other way.
    void countFault() { ++faults_; }
    int faults() const { return faults_; }

    /// Runs `work`, turning whatever it throws into a fault.
    template <class Work>
    void protect(std::string_view what, Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            failed(what, error);
        }
    }

private:
    void failed(std::string_view what, const std::exception& error);

    Sink sink_;
    int faults_ = 0;
};

} // namespace engine
