/*
 * Starts tweens through a Scope, for several targets at once or as a chain in which each
 * completion starts the next step.
 */
#include "brio/transition.h"

#include <utility>

namespace brio::transition {

void to(Scope& scope, Targets targets, const Tween& tween, Callback onComplete) {
    // The exchange leaves onComplete empty after the first target. Without targets it doesn't run.
    for (const auto& target : targets)
        scope.to(*target, tween, std::exchange(onComplete, nullptr));
}

void from(Scope& scope, Targets targets, const Tween& tween, Callback onComplete) {
    for (const auto& target : targets)
        scope.from(*target, tween, std::exchange(onComplete, nullptr));
}

void cancel(Targets targets) {
    for (const auto& target : targets)
        target->cancelTransitions();
}

void timeline(Scope& scope, DisplayObject& object, std::vector<Step> steps) {
    if (steps.empty())
        return;
    const Step step = std::move(steps.front());
    steps.erase(steps.begin());
    if (step.onStart)
        step.onStart();
    // The scope and the object are held by reference, so both must outlive the chain.
    scope.to(object, step.tween, [&scope, &object, steps, onComplete = step.onComplete] {
        if (onComplete)
            onComplete();
        timeline(scope, object, steps);
    });
}

} // namespace brio::transition
