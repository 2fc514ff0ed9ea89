#include "game/scene/selectState/CampaignMap.h"

#include "game/data/Campaign.h"
#include "game/view/stillOf.h"
#include "game/view/vStateButton.h"

namespace game {

CampaignMap::CampaignMap(Root& root) : View(root) {
    const brio::Atlas sheet = root.atlas("img/us_map");
    const auto map = stillOf(sheet, "map");
    insert(map);

    for (const auto& [key, state] : root.campaign().us_states) {
        const int rank = claimRank(root, key);
        if (rank == 1)
            continue;
        const auto still = stillOf(sheet, key, {0, 1});
        still->setPosition(state.position - Point(0.5f, 0.45f) * map->width());
        still->fillColor = rankTint(rank);
        insert(still);
    }

    // Short screens keep it clear of the buttons in the corners above, and of the hero below.
    constexpr float headroom = 95;
    setScale(std::min(0.825f * W / map->width(), 0.36f * H / map->height()));
    setPosition(root.centerX, root.screenTop + std::max(0.2f * H, headroom + yScale * map->height() / 2));
    z = 6;
}

} // namespace game
