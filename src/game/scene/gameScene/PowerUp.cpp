/*
 * Drops a bubble whose end depends on what meets it: a tap sends `GAME.bubbleBurst` with its
 * place, the hero sends `GAME.powerup` with its type, and the ground merely makes it vanish.
 */
#include "game/scene/gameScene/PowerUp.h"

#include "tidemark/collisions.h"

namespace game {

PowerUp::PowerUp(Root& root, const PowerUpRecord& record, const brio::Atlas& sheet)
    : FallingObject(root), power_(record.type) {
    name = "powerUp";
    ending = NextDebris();
    addStill(sheet, record.image, record.hit_scale);
    // A sensor reports contacts without pushing anything.
    fall(record, {.isSensor = true, .filter = tidemark::collisions::debris, .shape = engine::CircleShape{height() / 2}},
         record.init_speed);
}

void PowerUp::tapped() {
    logDestroyed("Power Up");
    root.audio.sfx(SFX.bubblePop);
    root.dispatcher.send(GAME.bubbleBurst, position());
    destroy();
}

void PowerUp::reached(const Element& other) {
    if (other.type == Type::avatar) {
        root.dispatcher.send(GAME.powerup, {.type = power_});
        destroy();
    } else if (other.type == Type::ground) {
        vanish(300ms, 500ms);
    }
}

} // namespace game
