/*
 * Drops a baby that should reach the hero untapped. A tap before the catch sets `crying_`, and the
 * first contact with the hero reads it to choose between two timed scenes. The happy one destroys
 * the baby after 1900ms; the crying one sends a trap's crush after 1800ms.
 */
#include "game/scene/gameScene/Baby.h"

#include "game/view/skeletons.h"
#include "tidemark/collisions.h"

namespace game {

Baby::Baby(Root& root, const TrapRecord& record)
    : FallingObject(root), spine_(newSkeleton(root, "baby", {.defaultAnimation = "idle", .loop = Loop::yes})) {
    name = "baby";
    ending = NextDebris();
    spine_->setScale(AVATAR_SCALE);
    insert(spine_);
    holdWhilePaused(root, *spine_);
    // Spans half the height, upwards from the origin: for a height of 100, the half-height is 25
    // and the centre -25, so it covers 0 to -50.
    const engine::BoxShape box{spine_->width() / 2, spine_->height() / 4, {0, -spine_->height() / 4}};
    fall(record, {.isSensor = true, .filter = tidemark::collisions::debris, .shape = box},
         atMissionPace(record.init_speed));

    on(GAME.levelContinue, [this] {
        ending = NextDebris();
        vanish(100ms);
    });
}

void Baby::tapped() {
    if (caught_)
        return;
    crying_ = true;
    ending.reset();
    spine_->play("cry", Loop::yes);
    root.audio.sfx(SFX.babyTap);
}

void Baby::reached(const Element& other) {
    // The type is tested first, so touching something else doesn't mark the baby as caught.
    if (other.type != Type::avatar || std::exchange(caught_, true))
        return;
    if (crying_)
        caughtCrying();
    else
        caughtHappy();

    // The catches are drawn for a baby whose origin is the hero's.
    alpha = 0;
    body().setGravityScale(0);
    body().setLinearVelocity({});
    scope().after(60ms, [this] {
        y = static_cast<float>(root.constants[AVATAR_Y_POS]);
        alpha = 1;
    });
}

void Baby::caughtCrying() {
    spine_->play("catch_baby_cry");
    spine_->add("catch_baby_cry_loop", Loop::yes);
    root.audio.sfx(SFX.babyCry);
    root.dispatcher.send(AVATAR.babyCry);
    scope().after(400ms, [this] { root.audio.sfx(SFX.babyVomit); });
    // `isTrap` carries the crush through the shield, and `isBaby` makes `Avatar::die` leave the
    // hero crying.
    scope().after(1800ms,
                  [this] { root.dispatcher.send(GAME.crush, {.isTrap = true, .isBaby = true, .at = position()}); });
}

void Baby::caughtHappy() {
    spine_->play("catch_baby_good");
    root.audio.sfx(SFX.babyLaugh);
    root.dispatcher.send(AVATAR.babyGood);
    scope().after(400ms, [this] { root.audio.sfx(SFX.babyKiss); });
    scope().after(800ms, [this] { root.audio.sfx(SFX.babyToss); });
    scope().after(1900ms, [this] { destroy(); });
}

} // namespace game
