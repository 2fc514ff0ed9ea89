#pragma once

#include "game/data/BonusSettings.h"
#include "game/data/DropSounds.h"
#include "game/data/Mission.h"
#include "game/data/TreasureTable.h"

namespace game {

/// The data files of the play scene. All that it refers to lasts for the rest of the run.
class PlayData {
public:
    /// Throws, like `mission`, when a file is missing or breaks a rule.
    explicit PlayData(brio::Root& root);

    const ObjectData& objectData;
    const DropSounds& dropSounds;
    const TreasureTable& treasureTable;
    const BonusSettings& bonusSettings;

    /// The file "data/" + name + ".json".
    const Mission& mission(std::string_view name) const;

private:
    brio::Root& root_;
};

inline constexpr int tutorialSteps = 10;

/// "tutorial_001" for the first step.
std::string tutorialMissionName(int step);

} // namespace game
