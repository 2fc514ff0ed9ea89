/*
 * Adds the amount of every reward to the coin panel, but logs it and emits `coinsGiven` only for
 * coins.
 */
#include "game/scene/gameScene/Rewards.h"

#include "game/view/vCoinPanel.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

Rewards::Rewards(Visit& visit) : visit_(visit) {
    visit.on(GAME.giveReward, [this](const GiveReward& reward) { giveReward(reward); });
}

void Rewards::giveReward(const GiveReward& reward) {
    Root& root = visit_.root;
    visit_.coinPanel->addCoins(reward.amount);
    if (reward.reward == GiveReward::Kind::coin) {
        root.GameAnalytics().log({.event_id = "Give Coin Reward", .value = reward.amount});
        coinsGiven.emit();
    }
    // Shown after the emit, so it follows whatever the listeners do.
    visit_.coinPanel->show(true);
}

} // namespace game
