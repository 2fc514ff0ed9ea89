/*
 * Gives a falling element its physics body and launch speeds, and works out when the hitter has
 * reached it. Contact with the hitter and the hitter's activation arrive as separate events, kept
 * as two flags that `loop` combines, so either may come first. Other contacts go straight to
 * `reached`. `destroy` ends the element's life and passes `ending` on as `GAME.nextDebris`.
 */
#include "game/scene/gameScene/FallingObject.h"

#include "engine/Runtime.h"
#include "game/view/stillOf.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

FallingObject::FallingObject(Root& root, Type type) : Element(root, type) {
    on(GAME.hitterActive, [this](const HitterActive& hitter) { onHitterActive(hitter.active); });
}

void FallingObject::addStill(const brio::Atlas& sheet, std::string_view frame, float scale) {
    const auto image = stillOf(sheet, frame);
    image->setScale(scale);
    insert(image);
}

void FallingObject::fall(const Material& material, engine::Fixture fixture, double speed) {
    cw = contentWidth();
    ch = contentHeight();
    fixture.density = material.density;
    fixture.friction = material.friction;
    fixture.bounce = material.bounce;
    addBody(engine::BodyType::dynamic, fixture);
    body().setLinearVelocity({0, speed});
}

double FallingObject::atMissionPace(double speed) const {
    return speed * root.constants[SPEED_MULTIPLIER];
}

// Up is negative y, and the upward part stays the full `speed` at any angle. At speed 400 and an
// angle of 30 degrees, the sideways part is 200 and the upward one still 400.
void FallingObject::flingUp(float speed, int spread) {
    const float angle = engine::radians(static_cast<float>(root.random.between(-spread, spread)));
    body().setLinearVelocity({std::sin(angle) * speed, -speed});
}

float FallingObject::randomDirection() const {
    return root.random.between(0, 1) == 1 ? -1 : 1;
}

void FallingObject::hopAside(float speed) {
    const float direction = randomDirection();
    body().setLinearVelocity({speed * direction, -250});
    scope().after(25ms, [this, direction] { xScale = direction; });
}

void FallingObject::hitStop(Callback then) {
    root.runtime.physics.pause();
    scope().after(HITTER_PAUSE, [this, then = std::move(then)] {
        root.runtime.physics.start();
        then();
    });
}

void FallingObject::loop() {
    hitterCollision();
    // `tapped` may have removed the element a moment ago, so the base loop runs just for one that
    // is still there.
    if (!isRemoved())
        Element::loop();
}

void FallingObject::onHitterActive(bool active) {
    // Cleared on both edges of an activation, which lets the next one hit again.
    gotHit_ = false;
    hitterActive_ = active;
}

void FallingObject::hitterCollision() {
    // `gotHit_` is set last, once both other flags hold. A contact that lasts several passes thus
    // gives a single tap.
    if (hitterCollide_ && hitterActive_ && !std::exchange(gotHit_, true))
        tapped();
}

void FallingObject::beginContact(const Element& other) {
    if (other.type == Type::hitter)
        hitterCollide_ = true;
    else
        reached(other);
}

void FallingObject::endContact(const Element& other) {
    if (other.type == Type::hitter)
        hitterCollide_ = false;
}

void FallingObject::destroy() {
    // A second call stops here, so the next object isn't asked for twice.
    if (isRemoved())
        return;
    remove();
    if (ending)
        root.dispatcher.send(GAME.nextDebris, *ending);
}

void FallingObject::logDestroyed(std::string_view kind) const {
    logMissionEvent("Destroyed Good Object:level");
    root.GameAnalytics().log({.event_id = "Destroyed Good Object:object", .area = std::string(kind)});
}

void FallingObject::logMissionEvent(std::string_view event) const {
    root.GameAnalytics().log({.event_id = std::string(event), .area = root.trackHelp.getLastLevel().value_or("")});
}

} // namespace game
