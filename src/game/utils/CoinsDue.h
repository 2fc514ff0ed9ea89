#pragma once

#include "game/Root.h"

namespace game {

/// Gives the player coins through `GAME.giveReward`, and saves them.
void payCoins(Root& root, int amount);

/// Adds to the coins that the store owes, for a payout that comes later in an animation. Its save holds them, and a
/// game killed before the payout gets them at its next start.
void oweCoins(brio::Data& data, int amount);
/// Takes a payout off the debt, as it is paid. A reset of the data in the meantime has cleared the debt.
void dropOwed(brio::Data& data, int amount);

/// Coins that are earned, but wait for their moment in an animation. The store owes them from the start, so that the
/// save which holds what earned them holds them too; a game killed before the moment gets them at its next start. If
/// the player leaves the game before that moment, they are paid then.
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

/// Pays what a loaded store owes, which a killed game left there.
void settleCoinsDue(brio::Data& data);

} // namespace game
