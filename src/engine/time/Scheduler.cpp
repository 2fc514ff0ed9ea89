/*
 * Advances timers and transitions by one fixed frame per step and calls what has come due. Scope
 * creates both through the add functions and adopts them at once; until then they are inactive and
 * would be passed over. Callbacks run through the log's protect.
 */
#include "engine/time/Scheduler.h"

#include "engine/Log.h"

namespace engine {

namespace {

/// Sixty steps of 1000/60 ms must count as a second, whichever way they were rounded.
constexpr Duration rounding{1e-6};

} // namespace

struct Scheduler::Timer : Task {
    Timer() : Task(Kind::timer) {}

    // The frame in which it was added, when it must not run yet. The list alone holds back only
    // tasks added during its own visit, not a transition that a timer starts earlier in the step.
    std::int64_t startFrame = 0;
    Duration interval{};
    Duration remaining{};
    // Zero from the start means no end.
    int callsLeft = 0;
    Callback callback;
};

struct Scheduler::Transition : Task {
    Transition() : Task(Kind::transition) {}

    std::int64_t startFrame = 0;
    /// Negative while the delay lasts.
    Duration elapsed{};
    Duration time{};
    Easing easing = nullptr;
    std::function<void(float)> apply;
    Callback onComplete;
};

Scheduler::Scheduler(Log& log) : log_(log) {}

Scheduler::~Scheduler() {
    freeRetired();
}

std::shared_ptr<Task> Scheduler::addTimer(Duration interval, int count, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->startFrame = frame_;
    timer->interval = timer->remaining = interval;
    timer->callsLeft = count;
    timer->callback = std::move(callback);
    timers_.add(timer);
    return timer;
}

std::shared_ptr<Task> Scheduler::addTransition(const Tween& timing, std::function<void(float)> apply,
                                               Callback onComplete) {
    auto transition = std::make_shared<Transition>();
    transition->startFrame = frame_;
    transition->elapsed = -timing.delay;
    transition->time = timing.time;
    transition->easing = timing.easing;
    transition->apply = std::move(apply);
    transition->onComplete = std::move(onComplete);
    transitions_.add(transition);
    return transition;
}

void Scheduler::runTimers() {
    timers_.oldestFirst([this](Timer& timer) {
        if (timer.startFrame == frame_ || timer.isPaused())
            return;
        timer.remaining -= frameTime;
        if (timer.remaining > rounding)
            return;
        // Carries the overshoot into the next interval, so 40 ms timers fire at steps 3, 5 and 8
        // and keep their average. The floor of zero stops an interval shorter than a step from
        // piling up debt.
        timer.remaining = std::max(timer.remaining + timer.interval, Duration::zero());
        // Cancelled before its last call, so the callback already finds its handle inactive.
        if (timer.callsLeft > 0 && --timer.callsLeft == 0)
            timer.cancel();
        log_.protect("a timer", timer.callback);
    });
}

void Scheduler::runTransitions() {
    transitions_.oldestFirst([this](Transition& transition) {
        if (transition.startFrame == frame_ || transition.isPaused())
            return;
        transition.elapsed += frameTime;
        // A time of zero counts as done once the delay is over, so the division below never sees
        // it.
        const bool done = transition.elapsed + rounding >= transition.time;
        if (!done && transition.elapsed < rounding)
            return;
        // One guard covers both calls: if `apply` throws, `onComplete` is skipped.
        log_.protect("a transition", [&] {
            if (done)
                transition.cancel();
            transition.apply(done ? 1 : transition.easing(static_cast<float>(transition.elapsed / transition.time)));
            if (done && transition.onComplete)
                transition.onComplete();
        });
    });
}

void Scheduler::freeRetired() {
    // Freeing one object may retire others.
    while (!retired_.empty()) {
        // Taken out of the list first, because its destructor runs at the end of this round and
        // may add to the list.
        const auto object = std::move(retired_.back());
        retired_.pop_back();
    }
}

} // namespace engine
