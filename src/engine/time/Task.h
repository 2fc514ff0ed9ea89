#pragma once

#include <memory>

namespace engine {

class Log;
class Scope;

/// Something that waits to be called: a timer, a transition, a listener. Whoever calls it owns it, and drops it
/// once it is no longer active. It starts out inactive, and is active from its adoption by a scope until either ends.
class Task {
public:
    enum class Kind { timer, transition, listener, callback };

    explicit Task(Kind kind) : kind_(kind) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() { cancel(); }

    bool isActive() const { return owner_ != nullptr; }
    /// Paused by its handle or through its scope. Only timers and transitions take notice.
    bool isPaused() const;
    void setPaused(bool paused) { paused_ = paused; }
    void cancel();

    /// Only while active.
    Log& log() const;

private:
    friend Scope;

    Kind kind_;
    Scope* owner_ = nullptr;
    bool paused_ = false;
};

/// Steers one task without keeping it alive. An empty handle, or one whose task is over, does nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool isActive() const;
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    std::weak_ptr<Task> task_;
};

} // namespace engine
