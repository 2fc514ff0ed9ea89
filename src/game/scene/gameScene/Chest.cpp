/*
 * Takes a treasure chest from its fall to its prize. A tap and a landing compete for `falling_`,
 * and the first to clear it shuts out the other: a tapped chest is crushed and fades, a landed one
 * hops aside and lies there. The win makes it draw its prize at once and open later, in its turn.
 */
#include "game/scene/gameScene/Chest.h"

#include "game/scene/gameScene/rules.h"
#include "game/utils/CoinsDue.h"
#include "game/view/skeletons.h"
#include "tidemark/collisions.h"

namespace game {

Chest::Chest(Root& root, const ChestRecord& record, int index, const TreasureTable& treasures)
    : FallingObject(root), treasures_(treasures),
      spine_(
          newSkeleton(root, "chest", {.scale = record.hit_scale, .defaultAnimation = "falling", .loop = Loop::yes})) {
    name = "chest";
    ending = NextDebris();
    insert(spine_);
    const engine::BoxShape box{width() / 4, height() / 4, {0, -height() / 4}};
    fall(record, {.filter = tidemark::collisions::chest, .shape = box}, atMissionPace(record.init_speed));

    // The prizes are drawn right at the win and only the opening is staggered: the third chest,
    // `index` 2, opens 500 ms later.
    on(GAME.treasure, [this, index] {
        drawPrize();
        scope().after(index * 250ms, [this] { open(); });
    });
    on(GAME.bonusMode, [this] { vanish(150ms); });
}

void Chest::tapped() {
    if (!std::exchange(falling_, false))
        return;
    body().setLinearVelocity({});
    root.audio.sfx(SFX.chestDestroy);
    logDestroyed("Chest");
    scope().after(HITTER_PAUSE, [this] {
        spine_->play("tapped");
        root.dispatcher.send(GAME.crushChest);
        scope().to(*this, {.time = 200ms, .alpha = 0.2f}, [this] { destroy(); });
    });
}

void Chest::reached(const Element& other) {
    // Another chest counts as ground, or this one could lie on top of it and hold the mission up for ever.
    const bool isFooting = other.type == Type::ground || dynamic_cast<const Chest*>(&other);
    if (!isFooting || !std::exchange(falling_, false))
        return;
    root.audio.sfx(SFX.chestLanding);
    spine_->play("landed", Loop::yes);
    hopAside(800);
    // `ending` is emptied as it is sent, so the landed chest has no news left when it is destroyed
    // later. It still holds a value here, since `falling_` lets just one landing through.
    scope().after(100ms, [this] { root.dispatcher.send(GAME.nextDebris, *std::exchange(ending, std::nullopt)); });
}

void Chest::drawPrize() {
    // Drawn at the win and owed from then on, so that the save which records the win holds the prize.
    const Treasure& treasure = drawTreasure(treasures_, root.random);
    // Treasure of another type than "coin" makes the prize 0; the chest still opens.
    prize_ = treasure.type == "coin" ? treasure.value : 0;
    oweCoins(root.data, prize_);
}

void Chest::open() {
    logMissionEvent("Open Treasure Chest");
    root.audio.sfx(SFX.chestOpen);
    scope().after(220ms, [this] { spine_->play("open"); });
    dropOwed(root.data, prize_);
    root.dispatcher.send(GAME.giveReward, {.reward = GiveReward::Kind::treasure, .amount = prize_});
    vanish(150ms, 2000ms);
}

} // namespace game
