#pragma once

#include "engine/Random.h"
#include "engine/time/Time.h"
#include "game/data/Mission.h"

#include <span>

namespace game {

struct GameStatus;

enum class DropKind { powerUp, pie, trap, chest, debris };

/// The rules for what falls next in one mission, and when.
class DropPlan {
public:
    /// `tutorialStep` is given only for a mission of the tutorial.
    DropPlan(const Mission& mission, GameStatus& status, engine::Random& random, std::optional<int> tutorialStep);

    /// A delay that forces a trap sets the status's `forceTrapDrop`.
    engine::Duration nextDelay();
    /// For a power-up, the status's `givePowerUp` tells which.
    DropKind nextKind(bool hasShield);

    std::optional<int> tutorialStep() const { return tutorialStep_; }

private:
    struct PlannedPowerUp {
        /// The progress at which it is due.
        int index;
        const PowerUpRecord* power;
    };

    void planPowerUps();
    void pickDelaySequence(int start = 0);
    bool powerUpDue(bool hasShield);
    bool collectDue();
    bool trapDue();
    bool chestDue();

    const Mission& mission_;
    GameStatus& status_;
    engine::Random& random_;
    std::optional<int> tutorialStep_;
    /// Those not given yet.
    std::vector<PlannedPowerUp> powerUpPlan_;
    /// What is left of the sequence.
    std::span<const int> delayList_;
};

} // namespace game
