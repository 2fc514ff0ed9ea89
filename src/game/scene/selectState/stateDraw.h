#pragma once

#include "brio/store/Key.h"
#include "engine/Random.h"
#include "engine/time/Time.h"

/// The rules by which three states come on offer.
namespace game {

struct Campaign;
struct UsState;

inline constexpr std::size_t statesOnOffer = 3;
inline constexpr std::chrono::hours drawInterval{24};

/// Also when the last draw lies that far in the future, as after setting the clock back.
bool isDrawDue(engine::Instant lastDraw, engine::Instant now);
/// The time left until `isDrawDue`, as "23:59:59", or beyond a day after the clock was set back.
std::string timeToNextDraw(engine::Instant lastDraw, engine::Instant now);

bool sharesRegionOrLevel(const Campaign& campaign, const brio::TextList& chosen, const UsState& state);

/// Takes three states out of the bag, which is refilled first when it has fewer. Lower ranks come first, and the three
/// differ in region and size where the bag allows. A state without a rank counts as rank 1.
brio::TextList drawStates(const Campaign& campaign, const brio::NumberMap& ranks, brio::TextList& bag,
                          engine::Random& random);

} // namespace game
