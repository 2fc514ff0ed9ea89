#pragma once

#include "game/Root.h"
#include "tidemark/spineWrapper.h"

namespace game {

using tidemark::Loop;

/// The skeleton "spine/" + name + ".json", on the sheet of the same name unless the options give another.
Ref<tidemark::spineWrapper> newSkeleton(Root& root, const std::string& name, tidemark::SpineOptions options);
/// The same, transparent until it is wanted.
Ref<tidemark::spineWrapper> newHiddenSkeleton(Root& root, const std::string& name, tidemark::SpineOptions options);

/// An `onEvent` that sends `message` when that animation gives way to another.
std::function<void(const tidemark::SpineReport&)> sendAtEndOf(Root& root, std::string animation, Phase<> message);

/// Makes it stand still during a pause and its countdown.
void holdWhilePaused(Root& root, tidemark::spineWrapper& skeleton);

} // namespace game
