/*
 * Keeps the list of unlocked skins in the saved data and checks skins against the campaign's
 * heroes. The unlocking functions change the list without saving it, so their callers must save;
 * `finishPurchases` does so before it consumes a purchase.
 */
#include "game/utils/wardrobe.h"

#include "game/Root.h"
#include "game/data/Campaign.h"
#include "plugins/Leaderboards/Leaderboards.h"
#include "plugins/Store/Store.h"

namespace game {

bool isUnlocked(const Root& root, std::string_view skin) {
    return std::ranges::count(root.data.get(keys::unlockedAvatars), skin) > 0;
}

bool unlockCostume(Root& root, std::string_view skin) {
    if (isUnlocked(root, skin))
        return false;
    auto unlocked = root.data.get(keys::unlockedAvatars);
    unlocked.emplace_back(skin);
    root.data.set(keys::unlockedAvatars, unlocked);
    return true;
}

bool unlockBought(Root& root, std::string_view product) {
    std::string_view skin = product;
    if (skin.starts_with(productPrefix))
        skin.remove_prefix(productPrefix.size());
    // The hero is looked up first, so a product that is no costume never enters the list.
    return root.campaign().findHero(skin) && unlockCostume(root, skin);
}

void finishPurchases(Root& root) {
    if (!root.platform.android)
        return;
    root.Store().restore(root.scope.guard([&root](const plugins::Store::Result& result) {
        if (!result.success)
            return;
        const std::string& product = result.transaction.productIdentifier;
        if (unlockBought(root, product))
            root.data.save();
        // Also reached when nothing was unlocked, since an earlier run may have saved the costume
        // and ended before this call.
        root.Store().consumePurchase(product);
    }));
}

void chooseCostume(Root& root, std::string_view skin) {
    // `skin` must belong to a hero of the campaign, because the result of the lookup is
    // dereferenced unchecked.
    root.data.set(keys::chosenAvatar, root.campaign().findHero(skin)->name);
    root.data.set(keys::chosenCostume, std::string(skin));
    root.data.save();
}

void reportUnlocks(Root& root) {
    if (root.data.get(keys::unlockedAvatars).size() == 4)
        root.Leaderboards().achieve("Unlock3");
}

const Costume& drawCostume(Root& root) {
    const auto& heroes = root.campaign().Avatars;
    std::vector<const Costume*> locked;
    for (const Hero& hero : heroes)
        for (const Costume& costume : hero.costumes)
            if (!isUnlocked(root, costume.skin))
                locked.push_back(&costume);
    // The locked costumes of all heroes share one pool, so a hero with three of them is in it
    // three times. When the pool is empty, a hero is picked first and then one of that hero's
    // costumes.
    return locked.empty() ? root.random.pick(root.random.pick(heroes).costumes) : *root.random.pick(locked);
}

} // namespace game
