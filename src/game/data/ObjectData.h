#pragma once

#include "game/data/Field.h"
#include "game/events.h"

namespace game {

/// What every falling object's body is made of.
struct Material {
    float density = 1;
    float friction = 0;
    float bounce = 0;
};

struct DebrisImage {
    /// A frame of the play-object sheet.
    std::string file;
    /// The fraction of its height, from the top, at which its sweet-spot point lies and its body ends.
    float spot = 1;
    float scale = 1;

    static DebrisImage read(const Field& field);
};

// Speeds are in content units a second, downwards.

struct DebrisRecord : Material {
    /// At least one; each drop draws from them.
    std::vector<DebrisImage> image;
    int speed_min = 0;
    int speed_max = 0;
};

struct PieRecord : Material {
    /// A frame of the play-object sheet.
    std::string image;
    float hit_scale = 1;
    float init_speed = 0;
};

struct PowerUpRecord : PieRecord {
    Power type = Power::bubble;
};

enum class TrapKind { eagle, baby };

struct TrapRecord : Material {
    TrapKind image = TrapKind::eagle;
    float init_speed = 0;
};

struct CoinRecord : Material {
    float hit_scale = 1;
};

struct ChestRecord : CoinRecord {
    float init_speed = 0;
};

/// Debris starts at `minimum` or faster once the campaign has gained more than `level` ranks.
struct DifficultyStep {
    double level = 0;
    double minimum = 0;

    static DifficultyStep read(const Field& field);
};

/// Everything that can fall. A record's `image` tells its kind: a list for debris, "eagle" or "baby" for a trap,
/// any other text for a pie.
struct ObjectData {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<DebrisRecord> debris;
    ByName<PieRecord> pies;
    ByName<TrapRecord> traps;
    /// "Bubble" and "Double".
    ByName<PowerUpRecord> powerUps;
    ChestRecord chest;
    CoinRecord coin;
    std::vector<DifficultyStep> Difficulty;

    /// What the player drops in the bonus mode.
    const DebrisRecord& bonusDebris() const { return debris.at("Object_Bonus"); }
    /// The least start speed of debris, by the ranks gained in all states together.
    double minimumSpeed(double campaignProgress) const;

    static ObjectData read(const Field& file);
};

} // namespace game
