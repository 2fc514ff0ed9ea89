/*
 * Decides the play scene's chances, levels, outcomes and points from the values passed in, with no
 * state of its own. Only `raiseVisitLevel` changes the status it is given.
 */
#include "game/scene/gameScene/rules.h"

#include "game/constants.h"
#include "game/scene/gameScene/GameStatus.h"

#include <cmath>

namespace game {

namespace {

const std::vector<std::string>& namesOf(const LevelRecord& record, GameMode mode) {
    switch (mode) {
    case GameMode::survival:
        return record.survival;
    case GameMode::zone:
        return record.zone;
    case GameMode::collect:
        return record.collect;
    default:
        // Points missions share the list of the hits missions.
        return record.hits;
    }
}

} // namespace

bool chance(engine::Random& random, double probability) {
    return random.between(0, 1000) / 1000.0 < probability;
}

std::vector<std::string> missionNames(const SizeClass& size, int visitLevel, GameMode mode) {
    std::vector<std::string> names;
    for (const LevelRecord& record : size.levels)
        if (record.min <= visitLevel && visitLevel <= record.max)
            std::ranges::copy(namesOf(record, mode), std::back_inserter(names));
    return names;
}

int raiseVisitLevel(int visitLevel, const SizeClass& size, GameStatus& status) {
    // Levels count from 1, the records from 0.
    const int goal = size.levels.at(visitLevel - 1).goal;
    if (status.score - status.bankScore < goal)
        return visitLevel;
    // With a score of 430, 300 banked and a goal of 100, the bank becomes 400 and the other 30
    // count towards the next level. One call rises one level at most.
    status.bankScore += goal;
    return std::min(visitLevel + 1, TOTAL_LEVELS);
}

std::optional<Outcome> missionOutcome(const Mission& mission, const GameStatus& status) {
    const bool isPoints = mission.game_mode == GameMode::points;
    // Tested before the objects run out, so reaching the goal with the last object wins.
    if (isPoints && status.levelScore() >= mission.goal)
        return Outcome::levelComplete;
    // Survival ends only below 0; a time not yet set counts as 0 and lets the mission go on.
    const bool ranOut =
        mission.game_mode == GameMode::survival ? status.survivalTimeLeft.value_or(0) < 0 : status.objectRemaining < 1;
    if (!ranOut)
        return std::nullopt;
    return isPoints ? Outcome::gameOver : Outcome::levelComplete;
}

int hitPoints(float y, float screenHeight) {
    return static_cast<int>(std::floor(double{y} * MAX_POINTS / screenHeight));
}

double treasureWeight(const TreasureTable& table) {
    double weight = 0;
    for (const Treasure& entry : table.treasure)
        weight += entry.chance;
    return weight;
}

const Treasure& drawTreasure(const TreasureTable& table, engine::Random& random) {
    double draw = random.real() * treasureWeight(table);
    for (const Treasure& entry : table.treasure) {
        // With chances 1 and 3, a draw of 2.5 misses the first, shrinks to 1.5 and takes the
        // second.
        if (draw < entry.chance)
            return entry;
        draw -= entry.chance;
    }
    // Catches a draw that rounding has left just past the last entry. The table must not be empty.
    return table.treasure.back();
}

} // namespace game
