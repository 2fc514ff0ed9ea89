#pragma once

#include "engine/Random.h"
#include "game/data/Campaign.h"
#include "game/data/Mission.h"
#include "game/data/TreasureTable.h"

namespace game {

struct GameStatus;

/// Passes with that probability, to the nearest thousandth.
bool chance(engine::Random& random, double probability);

/// The missions of one mode that a state of this size offers at a visit level.
std::vector<std::string> missionNames(const SizeClass& size, int visitLevel, GameMode mode);

/// The next level once the score has reached this one's goal, which it then banks.
int raiseVisitLevel(int visitLevel, const SizeClass& size, GameStatus& status);

enum class Outcome { levelComplete, gameOver };

/// Nothing while the mission goes on. Only a points mission can fail here, by running out of objects.
std::optional<Outcome> missionOutcome(const Mission& mission, const GameStatus& status);

/// What a hit at `y` is worth: the lower, the more.
int hitPoints(float y, float screenHeight);

const Treasure& drawTreasure(const TreasureTable& table, engine::Random& random);
double treasureWeight(const TreasureTable& table);

} // namespace game
