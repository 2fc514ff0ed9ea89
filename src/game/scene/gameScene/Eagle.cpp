/*
 * Dives until it meets the hero or a tap. Contact with the hero clears `diving_` and turns the
 * dive into a swoop up to one side; a tap flings the eagle up and sends the crush as a trap's.
 */
#include "game/scene/gameScene/Eagle.h"

#include "game/view/skeletons.h"
#include "tidemark/collisions.h"

namespace game {

Eagle::Eagle(Root& root, const TrapRecord& record)
    : FallingObject(root),
      spine_(newSkeleton(root, "eagle", {.scale = 0.6f, .defaultAnimation = "dive", .loop = Loop::yes})) {
    name = "eagle";
    ending = NextDebris();
    insert(spine_);
    holdWhilePaused(root, *spine_);
    // A sensor reports contacts without being stopped by them, so it can pass the hero.
    fall(record, {.isSensor = true, .filter = tidemark::collisions::debris, .shape = engine::CircleShape{height() / 2}},
         atMissionPace(record.init_speed));
}

void Eagle::tapped() {
    diving_ = false;
    // Leaves no news for the spawner, as the tap ends the run.
    ending.reset();
    body().setGravityScale(1);
    flingUp(ESCAPE_SPEED, HITTER_ANGLE);
    spine_->play("tapped");
    root.audio.sfx(SFX.eagleExplode);
    root.audio.sfx(SFX.eagleSquawk);
    root.dispatcher.send(GAME.crush, {.isTrap = true, .at = position()});
    scope().to(*this, {.time = 200ms, .delay = 2000ms, .scale = 2, .alpha = 0.2f});
}

void Eagle::reached(const Element& other) {
    if (other.type != Type::avatar || !std::exchange(diving_, false))
        return;
    const float direction = randomDirection();
    spine_->play("swoop");
    // Without gravity the swoop keeps its line.
    body().setGravityScale(0);
    body().setLinearVelocity({1500 * direction, -500});
    scope().after(25ms, [this, direction] {
        yScale = direction;
        rotation = -90;
    });
}

} // namespace game
