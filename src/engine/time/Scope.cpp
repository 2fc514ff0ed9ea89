/*
 * Ties tasks to the lifetime of a scope and builds display object transitions out of plain ones.
 * Each way of starting a task ends in adopt, which makes it active and counts it; the scheduler's
 * lists own the timers and transitions, while the scope holds weak handles. Clearing and ending
 * pass down the tree of parts.
 */
#include "engine/time/Scope.h"

#include "engine/display/DisplayObject.h"
#include "engine/time/Scheduler.h"

#include <array>
#include <utility>

namespace engine {

namespace {

struct Property {
    std::optional<float> Tween::*goal;
    float DisplayObject::*value;
};

constexpr std::array<Property, 6> properties{{{&Tween::x, &DisplayObject::x},
                                              {&Tween::y, &DisplayObject::y},
                                              {&Tween::xScale, &DisplayObject::xScale},
                                              {&Tween::yScale, &DisplayObject::yScale},
                                              {&Tween::rotation, &DisplayObject::rotation},
                                              {&Tween::alpha, &DisplayObject::alpha}}};

// The property table has no entry for `scale`, so it is split here and wins over separate scales.
// A second pass changes nothing.
Tween withScalesApart(Tween tween) {
    if (tween.scale)
        tween.xScale = tween.yScale = std::exchange(tween.scale, std::nullopt);
    return tween;
}

/// Takes its start values at the first step, so that a delayed transition follows on from an earlier one.
class Move {
public:
    Move(DisplayObject& target, const Tween& tween) : target_(target), tween_(withScalesApart(tween)) {}

    void operator()(float progress) {
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const auto& goal = tween_.*properties[i].goal;
            if (!goal)
                continue;
            float& value = target_.*properties[i].value;
            // Read at the first call, not at creation. The flag is set after the loop, so that all
            // properties get their start.
            if (!started_)
                start_[i] = value;
            value = std::lerp(start_[i], *goal, progress);
        }
        started_ = true;
    }

private:
    DisplayObject& target_;
    Tween tween_;
    std::array<float, properties.size()> start_{};
    bool started_ = false;
};

} // namespace

// The signature also makes this the copy constructor: a copy is a part, not a duplicate. A part of
// an ended scope has ended too.
Scope::Scope(Scope& parent) : scheduler_(parent.scheduler_), parent_(&parent), ended_(parent.ended_) {
    parent.parts_.push_back(this);
}

// Ends the parts while they are still linked, then unlinks both ways, so that no survivor keeps a
// pointer to this scope.
Scope::~Scope() {
    end();
    for (Scope* part : parts_)
        part->parent_ = nullptr;
    if (parent_)
        std::erase(parent_->parts_, this);
}

Handle Scope::after(Duration delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Handle Scope::every(Duration interval, Callback callback, int count) {
    return adopt(scheduler_.addTimer(interval, count, std::move(callback)));
}

Handle Scope::to(DisplayObject& target, const Tween& tween, Callback onComplete) {
    Handle transition = animate(tween, Move(target, tween), std::move(onComplete));
    target.trackTransition(transition);
    return transition;
}

Handle Scope::from(DisplayObject& target, const Tween& tween, Callback onComplete) {
    Tween back = withScalesApart(tween);
    // With x at 10 and a goal of 100, the swap puts x at 100 and makes 10 the goal.
    for (const Property& property : properties)
        if (auto& goal = back.*property.goal)
            std::swap(*goal, target.*property.value);
    return to(target, back, std::move(onComplete));
}

Handle Scope::animate(const Tween& timing, std::function<void(float)> apply, Callback onComplete) {
    return adopt(scheduler_.addTransition(timing, std::move(apply), std::move(onComplete)));
}

Handle Scope::adopt(const std::shared_ptr<Task>& task) {
    // The task stays inactive, and its list drops it later.
    if (ended_)
        return {};
    task->owner_ = this;
    scheduler_.count(task->kind_, +1);
    // Finished tasks are swept out only when the vector would have to grow, which keeps adoption
    // cheap.
    if (tasks_.size() == tasks_.capacity())
        std::erase_if(tasks_, [](const Handle& handle) { return !handle.isActive(); });
    return tasks_.emplace_back(task);
}

void Scope::clear() {
    // Cancelling runs no callback, so the vector can't change during the loop.
    for (const Handle& task : tasks_)
        task.cancel();
    tasks_.clear();
    for (Scope* part : parts_)
        part->clear();
}

void Scope::end() {
    // Set first, so that nothing more can be adopted.
    ended_ = true;
    for (Scope* part : parts_)
        part->end();
    clear();
}

} // namespace engine
