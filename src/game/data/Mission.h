#pragma once

#include "game/data/ObjectData.h"

namespace game {

/// What a mission's goal counts: objects stopped, seconds, objects stopped below the line, pies, or points.
enum class GameMode { hits, survival, zone, collect, points };

struct DelaySequence {
    /// The milliseconds before each object. A negative one forces a trap, and waits as long as its positive.
    std::vector<int> times;

    static DelaySequence read(const Field& field);
};

/// Plans one power-up of the pool, due between two fractions of the goal.
struct PowerUpSpec {
    std::vector<PowerUpRecord> pool;
    double early = 0;
    double late = 1;
};

/// A mission file, with the objects that it names looked up. docs/missions.md explains the keys. Those that its mode
/// has no use for are 0 or empty.
struct Mission {
    GameMode game_mode = GameMode::hits;
    int goal = 1;
    double speed_multiplier = 1;
    double sweetspot_min = 0;
    double sweetspot_max = 0;
    int debris_limit = 0;

    /// Never empty.
    std::vector<DelaySequence> sequences;
    /// From 1; 0 leaves it to chance.
    int start_sequence = 0;
    int spawn_time_min = 0;
    int spawn_time_max = 0;

    /// Never empty.
    std::vector<DebrisRecord> debris;

    /// Not empty when a trap can come.
    std::vector<TrapRecord> traps;
    double trap_chance = 0;
    int trap_gap_min = 0;
    int trap_gap_max = 0;

    std::vector<PieRecord> pickups;
    double collect_chance = 0;
    int collect_gap_min = 0;
    int collect_gap_max = 0;

    std::vector<PowerUpSpec> powerups;

    static Mission read(const Field& file, const ObjectData& objects);
};

} // namespace game
