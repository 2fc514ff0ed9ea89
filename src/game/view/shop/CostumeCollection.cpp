/*
 * Makes a button for each costume of each campaign hero, drawn from one of three sheets: coloured
 * if unlocked, otherwise secret or locked. That still is picked once, at construction, so a later
 * unlock has to swap the selected button's picture through openCostume, while counts and saving
 * ask for the unlock state afresh.
 */
#include "game/view/shop/CostumeCollection.h"

#include "game/utils/wardrobe.h"
#include "game/view/stillOf.h"

#include <fmt/core.h>

namespace game {

CostumeCollection::CostumeCollection(Root& root) : CostumeRow(root), regular_(root.atlas("img/costume_reg")) {
    const brio::Atlas locked = root.atlas("img/costume_lock");
    const brio::Atlas secret = root.atlas("img/costume_spec");
    for (const Hero& hero : root.campaign().Avatars) {
        for (const Costume& costume : hero.costumes) {
            const brio::Atlas& look = isUnlocked(root, costume.skin) ? regular_ : costume.secret ? secret : locked;
            addCostume(hero, costume, stillOf(look, costume.skin, feet), 0.4f);
        }
    }
    // Comes after the loop because selecting indexes the finished list. Without a chosen costume
    // the first one is selected.
    selectCostume(chosenIndex().value_or(1));
}

CostumeCollection::Collection CostumeCollection::getCollection() const {
    const auto& costumes = hero().costumes;
    const auto collected =
        std::ranges::count_if(costumes, [this](const Costume& each) { return isUnlocked(root, each.skin); });
    return {fmt::format("{}/{} COLLECTED", collected, costumes.size()), static_cast<int>(collected)};
}

std::string CostumeCollection::getPercentage() const {
    // Integer division rounds down: 5 unlocked of 35 give 500 / 35 = 14%.
    return fmt::format("{}%", 100 * std::ssize(root.data.get(keys::unlockedAvatars)) / getCostumeTotal());
}

bool CostumeCollection::saveSelected() {
    return isUnlocked(root, selected().skin) && CostumeRow::saveSelected();
}

void CostumeCollection::openCostume() {
    selectedButton().removeChildren();
    selectedButton().insert(stillOf(regular_, selected().skin, feet));
}

void CostumeCollection::buyCostume() {
    // Must come before saveSelected, which refuses a locked skin.
    unlockCostume(root, selected().skin);
    saveSelected();
    openCostume();
    reportUnlocks(root);
}

} // namespace game
