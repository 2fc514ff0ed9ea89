/*
 * Starts a program as a child process and polls for its end, so that the game doesn't wait for it.
 * A command is either recorded or spawned, and a spawned child is looked at again on the scheduler
 * until it has ended. A failure to start shows in the return value, a later one through the
 * callback.
 */
#include "desktop/services/Launcher.h"

#include "engine/Log.h"
#include "engine/time/Scheduler.h"

#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {

using namespace std::chrono_literals;

namespace {

/// Returns an error number, or 0.
int spawn(Command& command, pid_t& child) {
    // The pointers lead into the command's own strings, so it must stay unchanged until the spawn
    // returns. The command needs at least the program's name.
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // Cut off from the game's terminal, so that Ctrl+C there doesn't close the player's browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int error = posix_spawnp(&child, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error;
}

} // namespace

bool Launcher::run(Command command, engine::Callback onFailure) {
    const engine::Log& log = scope_.scheduler().log();
    if (!startsPrograms_) {
        log.write(fmt::format("Would run: {}", fmt::join(command, " ")));
        recorded_.push_back(std::move(command));
        return true;
    }
    pid_t child = 0;
    if (const int error = spawn(command, child)) {
        log.write(fmt::format("{} can't be started: {}", command[0], std::strerror(error)));
        return false;
    }
    watch(child, command[0], onFailure);
    return true;
}

void Launcher::watch(pid_t child, const std::string& program, const engine::Callback& onFailure) {
    // The lambda copies its arguments, because the caller's references may be gone when it runs.
    scope_.after(250ms, [=, this] {
        int status = 0;
        // With WNOHANG, 0 means that the child still runs. Once it has ended, this call also reaps
        // it.
        if (::waitpid(child, &status, WNOHANG) == 0)
            return watch(child, program, onFailure);
        // Another exit code than 0, or death by a signal, makes the status nonzero.
        if (status == 0)
            return;
        scope_.scheduler().log().write(fmt::format("{} failed", program));
        if (onFailure)
            onFailure();
    });
}

} // namespace desktop
