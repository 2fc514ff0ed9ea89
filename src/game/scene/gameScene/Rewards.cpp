#include "game/scene/gameScene/Rewards.h"

#include "game/scene/gameScene/rules.h"
#include "game/view/vCoinPanel.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

Rewards::Rewards(Visit& visit) : visit_(visit) {
    visit.on(GAME.giveReward, [this](const GiveReward& reward) { giveReward(reward); });
}

void Rewards::giveReward(const GiveReward& reward) {
    Root& root = visit_.root;
    const auto add = [&](int coins) { root.data.set(keys::coins, root.data.get(keys::coins) + coins); };

    if (reward.reward == GiveReward::Kind::coin) {
        add(reward.amount);
        root.GameAnalytics().log({.event_id = "Give Coin Reward", .value = reward.amount});
        coinsGiven.emit();
    } else if (const Treasure& treasure = drawTreasure(visit_.data.treasureTable, root.random);
               treasure.type == "coin") {
        add(treasure.value);
    }
    visit_.coinPanel->updateCoins(root.data.get(keys::coins));
    visit_.coinPanel->show(true);
}

} // namespace game
