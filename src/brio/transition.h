#pragma once

#include "brio/vocabulary.h"

#include <span>

/// Transitions of several objects, and of one object in several steps. For one of each, see `Scope::to`.
namespace brio::transition {

using Targets = std::span<const Ref<DisplayObject>>;

/// `onComplete` runs once, for the first target.
void to(Scope& scope, Targets targets, const Tween& tween, Callback onComplete = {});
void from(Scope& scope, Targets targets, const Tween& tween, Callback onComplete = {});
void cancel(Targets targets);

/// A completion for a transition of `object`.
inline Callback removeOnComplete(DisplayObject& object) {
    return [&object] { object.remove(); };
}

struct Step {
    Tween tween;
    Callback onStart;
    Callback onComplete;
};

/// Runs the steps one after another. `cancelTransitions` of the object stops the rest.
void timeline(Scope& scope, DisplayObject& object, std::vector<Step> steps);

} // namespace brio::transition
