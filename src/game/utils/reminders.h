#pragma once

#include "game/Root.h"

namespace game {

/// Schedules a notification for this time tomorrow, in place of the one whose id is stored under `id`, and saves.
void remindTomorrow(Root& root, brio::Key<brio::MaybeText> id, const std::string& alert);

} // namespace game
