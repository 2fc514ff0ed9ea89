/*
 * Drops a pie with a round body and reports its end as one event: `GAME.crushPie` after a tap,
 * `GAME.collect` when it touches the hero.
 */
#include "game/scene/gameScene/PickUp.h"

#include "tidemark/collisions.h"

namespace game {

PickUp::PickUp(Root& root, const PieRecord& record, const brio::Atlas& sheet) : FallingObject(root) {
    name = "pie";
    ending = NextDebris();
    // The image goes in first, because the body's radius is half of `height()`.
    addStill(sheet, record.image, record.hit_scale);
    fall(record, {.filter = tidemark::collisions::debris, .shape = engine::CircleShape{height() / 2}},
         record.init_speed);
}

void PickUp::tapped() {
    logDestroyed("Pie");
    hitStop([this] {
        root.audio.sfx(SFX.pieDestroy);
        root.dispatcher.send(GAME.crushPie);
        destroy();
    });
}

void PickUp::reached(const Element& other) {
    if (other.type != Type::avatar)
        return;
    root.audio.sfx(SFX.pieCollect);
    root.dispatcher.send(GAME.collect);
    destroy();
}

} // namespace game
