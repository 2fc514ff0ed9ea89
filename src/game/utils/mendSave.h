#pragma once

#include "engine/time/Time.h"

namespace brio {
class Data;
}

namespace game {

struct Campaign;

/// Replaces each value of a loaded save that the campaign or the rules don't allow by a sound one, and keeps the rest.
/// Everything else may then trust the store's heroes, costumes, states, ranks and dates.
void mendSave(brio::Data& data, const Campaign& campaign, engine::Instant now);

} // namespace game
