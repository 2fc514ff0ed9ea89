/*
 * Keeps a task's state in its owner pointer, and lets handles reach the task only while something
 * else keeps it alive.
 */
#include "engine/time/Task.h"

#include "engine/time/Scheduler.h"
#include "engine/time/Scope.h"

namespace engine {

bool Task::isPaused() const {
    return paused_ || (owner_ && owner_->isPaused());
}

// Counts down only while owned, so cancelling again, as the destructor does, changes nothing.
void Task::cancel() {
    if (owner_)
        owner_->scheduler().count(kind_, -1);
    owner_ = nullptr;
}

Log& Task::log() const {
    return owner_->scheduler().log();
}

bool Handle::isActive() const {
    const auto task = task_.lock();
    return task && task->isActive();
}

void Handle::cancel() const {
    if (const auto task = task_.lock())
        task->cancel();
}

void Handle::pause() const {
    if (const auto task = task_.lock())
        task->setPaused(true);
}

void Handle::resume() const {
    if (const auto task = task_.lock())
        task->setPaused(false);
}

} // namespace engine
