#include "game/utils/wardrobe.h"

#include "game/Root.h"
#include "game/data/Campaign.h"
#include "plugins/Leaderboards/Leaderboards.h"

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

void chooseCostume(Root& root, std::string_view skin) {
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
    return locked.empty() ? root.random.pick(root.random.pick(heroes).costumes) : *root.random.pick(locked);
}

} // namespace game
