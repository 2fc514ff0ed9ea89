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
    if (reward.reward == GiveReward::Kind::coin) {
        visit_.coinPanel->addCoins(reward.amount);
        root.GameAnalytics().log({.event_id = "Give Coin Reward", .value = reward.amount});
        coinsGiven.emit();
    } else if (const Treasure& treasure = drawTreasure(visit_.data.treasureTable, root.random);
               treasure.type == "coin") {
        visit_.coinPanel->addCoins(treasure.value);
    }
    visit_.coinPanel->show(true);
}

} // namespace game
