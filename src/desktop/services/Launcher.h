#pragma once

#include "engine/time/Scope.h"

#include <string>
#include <sys/types.h>

namespace desktop {

/// A program and its arguments.
using Command = std::vector<std::string>;

/// Starts other programs, never through a shell and without waiting for them. They outlive the game.
class Launcher {
public:
    /// Without `startsPrograms`, commands are only recorded.
    Launcher(engine::Scheduler& scheduler, bool startsPrograms) : startsPrograms_(startsPrograms), scope_(scheduler) {}

    /// False when the program can't be started. `onFailure` is called if it later exits with an error.
    bool run(Command command, engine::Callback onFailure = {});
    const std::vector<Command>& recorded() const { return recorded_; }

private:
    void watch(pid_t child, const std::string& program, const engine::Callback& onFailure);

    bool startsPrograms_;
    std::vector<Command> recorded_;
    engine::Scope scope_;
};

} // namespace desktop
