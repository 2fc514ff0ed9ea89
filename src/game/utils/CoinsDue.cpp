#include "game/utils/CoinsDue.h"

namespace game {

void payCoins(Root& root, int amount) {
    root.dispatcher.send(GAME.giveReward, {.amount = amount});
    root.data.save();
}

CoinsDue::CoinsDue(Root& root, Scope& owner, int amount) : amount(amount), root_(root) {
    root.runtime.system.connect(owner, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend || event == engine::SystemEvent::exit)
            pay();
    });
}

void CoinsDue::pay() {
    if (!std::exchange(paid_, true))
        payCoins(root_, amount);
}

} // namespace game
