#pragma once

#include "game/events.h"
#include "game/scene/gameScene/Visit.h"

namespace game {

/// Pays every `GAME.giveReward` into the player's coins, and shows the new balance.
class Rewards {
public:
    explicit Rewards(Visit& visit);

    /// A reward in coins, or a charge, has changed the balance.
    engine::Signal<void()> coinsGiven;

private:
    void giveReward(const GiveReward& reward);

    Visit& visit_;
};

} // namespace game
