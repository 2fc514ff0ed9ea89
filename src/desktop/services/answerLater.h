#pragma once

#include "engine/time/Scope.h"

namespace desktop {

/// Calls `callback`, unless it is empty, in the next step.
template <class Callback, class... Arguments>
void answerLater(engine::Scope& scope, Callback callback, Arguments... arguments) {
    if (callback)
        scope.after({}, [callback = std::move(callback), arguments...] { callback(arguments...); });
}

} // namespace desktop
