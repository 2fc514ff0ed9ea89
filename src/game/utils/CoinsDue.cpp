/*
 * Keeps a debt in the store for coins whose payout waits on an animation. Making a CoinsDue adds
 * to the debt, pay turns it into a reward, and settleCoinsDue adds what is left to the coins.
 */
#include "game/utils/CoinsDue.h"

namespace game {

void payCoins(Root& root, int amount) {
    root.dispatcher.send(GAME.giveReward, {.amount = amount});
    root.data.save();
}

void oweCoins(brio::Data& data, int amount) {
    data.set(keys::coinsOwed, data.get(keys::coinsOwed) + amount);
}

void dropOwed(brio::Data& data, int amount) {
    data.set(keys::coinsOwed, std::max(0, data.get(keys::coinsOwed) - amount));
}

CoinsDue::CoinsDue(Root& root, Scope& owner, int amount) : amount(amount), root_(root) {
    oweCoins(root.data, amount);
    root.runtime.system.connect(owner, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend || event == engine::SystemEvent::exit)
            pay();
    });
}

void CoinsDue::pay() {
    if (std::exchange(paid_, true))
        return;
    // The debt goes first because payCoins saves: a save with both the coins and the debt would
    // pay twice.
    dropOwed(root_.data, amount);
    payCoins(root_, amount);
}

void settleCoinsDue(brio::Data& data) {
    if (const int owed = data.get(keys::coinsOwed); owed > 0)
        data.set(keys::coins, data.get(keys::coins) + owed);
    data.set(keys::coinsOwed, 0);
}

} // namespace game
