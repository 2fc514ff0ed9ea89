/*
 * Loads the play scene's shared data at construction and missions on demand; `loadData` keeps each
 * result, so asking again for a mission costs no second read.
 */
#include "game/data/PlayData.h"

#include <fmt/core.h>

namespace game {

// `objectData` is declared before `dropSounds`, whose reading needs it.
PlayData::PlayData(brio::Root& root)
    : objectData(loadData<ObjectData>(root, "data/dropObjects.json")),
      dropSounds(loadData<DropSounds>(root, "data/dropSFX.json", objectData)),
      treasureTable(loadData<TreasureTable>(root, "data/treasure.json")),
      bonusSettings(loadData<BonusSettings>(root, "data/bonusMode.json")), root_(root) {}

const Mission& PlayData::mission(std::string_view name) const {
    return loadData<Mission>(root_, fmt::format("data/{}.json", name), objectData);
}

std::string tutorialMissionName(int step) {
    return fmt::format("tutorial_{:03}", step);
}

} // namespace game
