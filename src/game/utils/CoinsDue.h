#pragma once

#include "game/Root.h"

namespace game {

/// Gives the player coins through `GAME.giveReward`, and saves them.
void payCoins(Root& root, int amount);

/// Coins that are earned, but wait for their moment in an animation. If the player leaves the game before that moment,
/// they are paid then.
class CoinsDue {
public:
    CoinsDue(Root& root, Scope& owner, int amount);
    CoinsDue(const CoinsDue&) = delete;

    const int amount;

    /// Only the first call pays.
    void pay();

private:
    Root& root_;
    bool paid_ = false;
};

} // namespace game
