#pragma once

#include <optional>
#include <utility>

namespace game {

struct PowerUpRecord;

/// The part of the score record that every mission starts afresh.
struct MissionStatus {
    /// The hero was crushed; in the bonus mode, the player's own candidate.
    bool dead = false;
    /// The mission has ended, won or failed.
    bool done = false;
    /// The score at the start of the mission.
    int lastScore = 0;
    /// What the object knocked away last is worth, until `updateScore`; then what was added.
    int points = 0;
    /// `points` come from a sweet hit.
    bool bonus = false;
    int multiplier = 1;
    bool doublePoints = false;
    /// The hitter is ready.
    bool hitter = true;
    bool forceTrapDrop = false;
    int debrisSinceTrap = 0;
    /// Since the last pie or chest.
    int debrisSinceCollect = 0;
    int objectTotal = 0;
    int objectRemaining = 0;
    /// Seconds, from the moment a survival mission starts.
    std::optional<int> survivalTimeLeft;
    const PowerUpRecord* givePowerUp = nullptr;
    /// Made in this mission, less those destroyed.
    int chests = 0;
    int coins = 0;
    /// The part of the score that has raised the visit's level.
    int bankScore = 0;
    /// The points that had raised the state's rank when this mission was continued.
    int continueScore = 0;
};

/// The score record of one visit.
struct GameStatus : MissionStatus {
    GameStatus(int trapGap, int collectGap) { levelReset(trapGap, collectGap); }

    int score = 0;
    /// The hits that counted.
    int stopped = 0;
    /// The continue offers made so far.
    int chances = 0;
    int sessionMins = 0;
    /// The missions won since the last bonus mode.
    int modeCount = 1;
    int crushedCandidates = 0;
    /// The hero had the shield when it left the field.
    bool hasAgents = false;
    /// The object that ended last asked for its points.
    bool showScore = false;

    /// Begins a mission.
    void levelReset(int trapGap, int collectGap) {
        MissionStatus::operator=({.lastScore = score, .debrisSinceTrap = trapGap, .debrisSinceCollect = collectGap});
    }
    bool isMissionRunning() const { return !dead && !done; }
    int levelScore() const { return score - lastScore; }

    void setPoints(int pending, bool sweet) { points = pending, bonus = sweet; }
    void updateScore() {
        points *= multiplier * (doublePoints ? 2 : 1);
        score += points;
    }

    void addMulti() { ++multiplier; }
    void resetMulti() { multiplier = 1; }
    bool hasMulti() const { return multiplier > 1; }

    /// Takes the flag.
    bool canForceTrap() { return std::exchange(forceTrapDrop, false); }
};

} // namespace game
