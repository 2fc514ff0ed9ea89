/*
 * Passes lines to a sink, standard error by default, and counts the faults among them.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fmt/core.h>

namespace engine {

Log::Log() : Log([](std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }) {}

Log::Log(Sink sink) : sink_(std::move(sink)) {}

void Log::write(std::string_view line) const {
    sink_(line);
}

void Log::fault(std::string_view line) {
    // Counted before writing, so that a sink that throws can't lose the fault.
    countFault();
    write(line);
}

void Log::failed(std::string_view what, const std::exception& error) {
    fault(fmt::format("Failure in {}: {}", what, error.what()));
}

} // namespace engine
