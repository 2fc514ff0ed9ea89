#pragma once

#include "game/data/Field.h"

namespace game {

struct Costume {
    std::string skin;
    std::string label;
    std::string info;
    /// Only the voting booth unlocks it.
    bool secret = false;

    static Costume read(const Field& field);
};

enum class Sex { male, female };

struct Hero {
    std::string name;
    std::string label;
    Sex sex = Sex::male;
    /// The first is the everyday look.
    std::vector<Costume> costumes;

    const Costume* findCostume(std::string_view skin) const;
    static Hero read(const Field& field);
};

struct UsState {
    std::string name;
    /// On the map.
    engine::Point position;
    std::string region;
    /// The size class: "Tiny", "Small", "Medium", "Big" or "Large".
    std::string level;
};

struct Location {
    std::string music;
    std::string bg;

    static Location read(const Field& field);
};

/// One rank of a size class: the points that leave it behind, and missions for the visit levels `min` to `max`.
struct LevelRecord {
    int goal = 0;
    int min = 0;
    int max = 0;
    std::vector<std::string> hits, zone, collect, survival;

    static LevelRecord read(const Field& field);
};

struct SizeClass {
    /// By rank, the first for rank 1.
    std::vector<LevelRecord> levels;
    /// Won missions between two bonus modes.
    int bonus = 8;
};

/// The states, their regions and size classes, and the heroes.
struct Campaign {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<UsState> us_states;
    ByName<std::vector<Location>> regions;
    ByName<SizeClass> sizeClasses;
    std::vector<Hero> Avatars;

    /// Throws for a key that is no state's.
    const SizeClass& sizeClassOf(const std::string& stateKey) const {
        return sizeClasses.at(us_states.at(stateKey).level);
    }
    /// The hero who has that costume, if any.
    const Hero* findHero(std::string_view skin) const;

    static Campaign read(const Field& file);
};

} // namespace game
