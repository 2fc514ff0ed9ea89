/*
 * Flings a coin up and lets it lie after one hop until the win. Its reward is owed at once, then
 * paid coin by coin as each flies to the top of the screen.
 */
#include "game/scene/gameScene/Coin.h"

#include "engine/display/Sprite.h"
#include "game/utils/CoinsDue.h"
#include "tidemark/collisions.h"

namespace game {

Coin::Coin(Root& root, const CoinRecord& record, int index, const brio::Atlas& sheet, int reward)
    : FallingObject(root), reward_(reward) {
    name = "coin";
    const auto clip = sheet.clip("spinning_coin", {.time = 1000ms});
    clip->setScale(record.hit_scale);
    clip->play();
    insert(clip);

    fall(record, {.filter = tidemark::collisions::coin, .shape = engine::BoxShape{width() / 4, height() / 4}}, 0);
    body().setFixedRotation(true);
    flingUp(static_cast<float>(root.random.between(500, 700)), COIN_ANGLE);

    on(GAME.treasure, [this, index] {
        // Owed from the win, so that the save which records the win holds the coin.
        oweCoins(this->root.data, reward_);
        scope().after(index * 20ms, [this] { pay(); });
    });
    on(GAME.bonusMode, [this] { vanish(150ms); });
}

void Coin::reached(const Element& other) {
    // `hitGround_` is set by the ground alone, and later touches of the ground bring no second
    // hop.
    if (other.type == Type::ground && !std::exchange(hitGround_, true))
        hopAside(static_cast<float>(root.random.between(200, 400)));
}

void Coin::pay() {
    // The debt goes before the reward is announced, so that the same coins don't count twice.
    dropOwed(root.data, reward_);
    root.dispatcher.send(GAME.giveReward, {.reward = GiveReward::Kind::coin, .amount = reward_});
    // Physics must let go first, or it would pull against the transition.
    body().setActive(false);
    scope().to(*this,
               {.time = 700ms, .easing = easing::inOutQuad, .x = root.centerX, .y = root.screenTop, .alpha = 0.1f},
               [this] { destroy(); });
}

} // namespace game
