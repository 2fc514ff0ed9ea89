#include "game/scene/selectState/stateDraw.h"

#include "engine/time/Date.h"
#include "game/constants.h"
#include "game/data/Campaign.h"

namespace game {

bool isDrawDue(engine::Instant lastDraw, engine::Instant now) {
    return std::chrono::abs(lastDraw - now) > drawInterval;
}

std::string timeToNextDraw(engine::Instant lastDraw, engine::Instant now) {
    // The draw comes a day after the last, also when that lies ahead since the clock was set back. In the instant of
    // a draw the text reads as it does just after it.
    const engine::Span left = lastDraw + drawInterval - now;
    return engine::formatCountdown(left == drawInterval ? left - engine::Span(1) : left);
}

bool sharesRegionOrLevel(const Campaign& campaign, const brio::TextList& chosen, const UsState& state) {
    return std::ranges::any_of(chosen, [&](const std::string& key) {
        const UsState& other = campaign.us_states.at(key);
        return other.region == state.region || other.level == state.level;
    });
}

brio::TextList drawStates(const Campaign& campaign, const brio::NumberMap& ranks, brio::TextList& bag,
                          engine::Random& random) {
    if (bag.size() < statesOnOffer) {
        bag.clear();
        for (const auto& [key, state] : campaign.us_states)
            bag.push_back(key);
    }

    // Each pass through the bag admits one more rank, and the last one anything at all.
    brio::TextList chosen;
    for (int pass = 1; pass <= TOTAL_LEVELS + 1; ++pass) {
        for (brio::TextList pool = bag; !pool.empty() && chosen.size() < statesOnOffer;) {
            const std::string key = random.pick(pool);
            std::erase(pool, key);
            const int rank = ranks.contains(key) ? ranks.at(key) : 1;
            if (pass > TOTAL_LEVELS ||
                (rank < pass && !sharesRegionOrLevel(campaign, chosen, campaign.us_states.at(key)))) {
                std::erase(bag, key);
                chosen.push_back(key);
            }
        }
    }
    return chosen;
}

} // namespace game
