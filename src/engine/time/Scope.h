#pragma once

#include "engine/time/Task.h"
#include "engine/time/Tween.h"

#include <functional>
#include <vector>

namespace engine {

class DisplayObject;
class Scheduler;

using Callback = std::function<void()>;

/// The lifetime of timers, transitions, listeners and callbacks: none of them is called once its scope has ended.
/// A callback may therefore capture whatever owns the scope. Every display object has one, which ends at its removal.
class Scope {
public:
    /// The count of `every` for a timer that never runs out.
    static constexpr int forever = 0;

    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
    /// A part of `parent`: cleared, paused and ended with it, or sooner by itself.
    explicit Scope(Scope& parent);
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Never calls in the step that asked, even with no delay.
    Handle after(Duration delay, Callback callback);
    Handle every(Duration interval, Callback callback, int count = forever);

    /// Moves `target` from the values it has once the delay is over. The transition also ends, without completing,
    /// when the target is removed. Of two transitions on one property, the later one shows.
    Handle to(DisplayObject& target, const Tween& tween, Callback onComplete = {});
    /// Gives `target` the tween's values at once and moves it back to those it had.
    Handle from(DisplayObject& target, const Tween& tween, Callback onComplete = {});
    /// A transition of anything else: `apply` gets the eased progress, from 0 to 1, at every step.
    Handle animate(const Tween& timing, std::function<void(float)> apply, Callback onComplete = {});

    /// Wraps a callback for a service that may answer at any time: it does nothing once the scope has ended.
    template <class Function>
    auto guard(Function function) {
        const auto task = std::make_shared<Task>(Task::Kind::callback);
        adopt(task);
        return [task, function = std::move(function)](auto&&... arguments) {
            if (task->isActive())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Activates a task, unless the scope has ended.
    Handle adopt(const std::shared_ptr<Task>& task);

    /// Holds the timers and transitions, also those started during the pause. Listeners go on hearing.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_ || (parent_ && parent_->isPaused()); }

    /// Cancels everything so far; the scope stays in use.
    void clear();
    /// Cancels everything, now and in the future.
    void end();
    bool hasEnded() const { return ended_; }

    Scheduler& scheduler() const { return scheduler_; }

private:
    Scheduler& scheduler_;
    Scope* parent_ = nullptr;
    std::vector<Scope*> parts_;
    std::vector<Handle> tasks_;
    bool paused_ = false;
    bool ended_ = false;
};

} // namespace engine
