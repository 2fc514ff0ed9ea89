#pragma once

#include "engine/time/Scope.h"
#include "engine/time/TaskList.h"

#include <array>
#include <cstdint>

namespace engine {

/// Keeps game time and runs the timers and transitions that scopes start.
class Scheduler {
public:
    explicit Scheduler(Log& log);
    ~Scheduler();

    /// Game time since the start.
    Duration now() const { return Duration(static_cast<double>(frame_) * 1000 / framesPerSecond); }
    /// How many tasks of a kind are active.
    int active(Task::Kind kind) const { return active_[static_cast<std::size_t>(kind)]; }
    Log& log() const { return log_; }

    /// Keeps something alive until the end of the step, because one of its own callbacks may be running.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

    // The parts of a step, in their order.
    void beginStep() { ++frame_; }
    void runTimers();
    void runTransitions();
    void freeRetired();

private:
    friend Scope;
    friend Task;
    struct Timer;
    struct Transition;

    std::shared_ptr<Task> addTimer(Duration interval, int count, Callback callback);
    std::shared_ptr<Task> addTransition(const Tween& timing, std::function<void(float)> apply, Callback onComplete);
    void count(Task::Kind kind, int change) { active_[static_cast<std::size_t>(kind)] += change; }

    Log& log_;
    std::int64_t frame_ = 0;
    std::array<int, 4> active_{};
    TaskList<Timer> timers_;
    TaskList<Transition> transitions_;
    std::vector<std::shared_ptr<void>> retired_;
};

} // namespace engine
