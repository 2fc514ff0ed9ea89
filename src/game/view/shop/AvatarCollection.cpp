/*
 * Fills a costume row with the first costume of every hero in the campaign, drawn from one atlas.
 */
#include "game/view/shop/AvatarCollection.h"

#include "game/view/stillOf.h"

namespace game {

AvatarCollection::AvatarCollection(Root& root) : CostumeRow(root) {
    const brio::Atlas regular = root.atlas("img/costume_reg");
    for (const Hero& hero : root.campaign().Avatars)
        addCostume(hero, hero.costumes.front(), stillOf(regular, hero.costumes.front().skin, feet), 0.6f);
    // Indices count from 1, so without a chosen hero the first is selected.
    selectCostume(chosenIndex().value_or(1));
}

} // namespace game
