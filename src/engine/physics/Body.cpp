/*
 * Keeps a display object and its Box2D body together, in both directions. `agreed_` holds the
 * placement at which the two last matched: `followObject` compares it with the object and moves
 * the body if the game has moved the object, while `leadObject` writes the body's place back after
 * a step. `origin_` bridges the object's position and the origin of its shapes. `onRemove` sets
 * `body_` to null, which the public calls check for; `followObject`, `leadObject` and the other
 * private helpers rely on a live body.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/units.h"

#include <box2d/box2d.h>
#include <utility>

namespace engine {

namespace {

/// Box2D leaves a sleeping body asleep when another is put into it or taken from under it.
void wakeNeighbours(b2Body& body) {
    struct : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            // True sends the query on to the next fixture; false would end it here.
            return true;
        }
    } waker;
    // A disabled body has no proxies, and `GetAABB` asserts on a child without one.
    if (!body.IsEnabled())
        return;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            body.GetWorld()->QueryAABB(&waker, fixture->GetAABB(child));
    // Joined bodies needn't overlap, so the query can miss them.
    for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

Point turned(Point point, float rotation) {
    return Transform::placed({}, rotation).apply(point);
}

// The offset is turned back by the object's rotation, so that it can be turned by whatever angle
// holds later.
Point originOf(const DisplayObject& object) {
    const Transform place = object.transform();
    return turned(Point(place.tx, place.ty) - object.position(), -object.rotation);
}

} // namespace

Body::Body(Physics& physics, DisplayObject& object, b2Body* body)
    : physics_(physics), object_(object), body_(body), origin_(originOf(object)) {
    if (!body_)
        return;
    body_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    // Not `followObject`: a fresh `agreed_` could equal the object's placement, and the body would
    // stay unplaced.
    moveToObject();
}

Body::~Body() {
    Body::onRemove();
}

void Body::onRemove() {
    // The exchange makes a second run harmless, as when the destructor follows a removal.
    if (body_)
        physics_.destroy(*this, *std::exchange(body_, nullptr));
    collision.clear();
}

Point Body::linearVelocity() const {
    return body_ ? toUnits(body_->GetLinearVelocity()) : Point();
}

void Body::setLinearVelocity(Point velocity) {
    if (!body_)
        return;
    body_->SetLinearVelocity(toMetres(velocity));
    // Box2D itself wakes a body only for a velocity other than zero.
    body_->SetAwake(true);
}

float Body::angularVelocity() const {
    return body_ ? degrees(body_->GetAngularVelocity()) : 0;
}

void Body::setAngularVelocity(float velocity) {
    if (body_)
        body_->SetAngularVelocity(radians(tamed(velocity)));
}

void Body::setLinearDamping(float damping) {
    if (body_)
        body_->SetLinearDamping(std::max(tamed(damping), 0.f));
}

void Body::setAngularDamping(float damping) {
    if (body_)
        body_->SetAngularDamping(std::max(tamed(damping), 0.f));
}

void Body::setGravityScale(float scale) {
    if (!body_)
        return;
    body_->SetGravityScale(tamed(scale));
    body_->SetAwake(true);
}

void Body::setFixedRotation(bool fixed) {
    if (!body_)
        return;
    body_->SetFixedRotation(fixed);
    // Box2D has just worked the mass out from the shapes again, dropping any that `ensureMass` had
    // set.
    ensureMass();
}

void Body::setBullet(bool bullet) {
    if (body_)
        body_->SetBullet(bullet);
}

void Body::setSensor(bool sensor) {
    if (!body_)
        return;
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetSensor(sensor);
    wakeNeighbours(*body_);
}

void Body::setActive(bool active) {
    if (!body_)
        return;
    // Enabling puts the shapes into the world at the body's present place, so that must be the
    // object's first.
    followObject();
    body_->SetEnabled(active);
    wakeNeighbours(*body_);
}

bool Body::isActive() const {
    return body_ && body_->IsEnabled();
}

// Box2D's three kinds are in the same order as ours.

BodyType Body::type() const {
    return body_ ? static_cast<BodyType>(body_->GetType()) : BodyType::staticBody;
}

void Body::setType(BodyType type) {
    if (!body_)
        return;
    body_->SetType(static_cast<b2BodyType>(type));
    ensureMass();
}

void Body::applyLinearImpulse(Point impulse, Point at) {
    if (!body_)
        return;
    // The impulse turns the body by its distance from the centre of mass, so the body must be in
    // place before.
    followObject();
    body_->ApplyLinearImpulse({tamed(impulse.x), tamed(impulse.y)}, toMetres(at), true);
}

void Body::applyAngularImpulse(float impulse) {
    if (body_)
        body_->ApplyAngularImpulse(tamed(impulse), true);
}

Body::Placement Body::placement() const {
    return {object_.position(), object_.rotation, {object_.anchorX, object_.anchorY}};
}

void Body::followObject() {
    const Placement now = placement();
    if (now == agreed_)
        return;
    if (now.anchor != agreed_.anchor)
        origin_ = originOf(object_);
    // Once for the bodies it leaves and, after the move, once for those it arrives among.
    wakeNeighbours(*body_);
    moveToObject();
    wakeNeighbours(*body_);
}

void Body::moveToObject() {
    agreed_ = placement();
    const float rotation = tamed(object_.rotation);
    // At position (60, 90), with `origin_` zero, the body goes to (2, 3) metres.
    body_->SetTransform(toMetres(object_.position() + turned(origin_, rotation)), radians(rotation));
}

void Body::leadObject() {
    if (body_->GetType() == b2_staticBody || !body_->IsEnabled())
        return;
    // Going through radians would spoil an angle that nothing has changed.
    if (body_->GetAngle() != radians(object_.rotation))
        object_.rotation = degrees(body_->GetAngle());
    object_.setPosition(toUnits(body_->GetPosition()) - turned(origin_, object_.rotation));
    // Without this, `followObject` would take the step's own movement for a move by the game.
    agreed_ = placement();
}

void Body::ensureMass() {
    // Gravity would pass a body without mass by.
    if (body_->GetType() == b2_dynamicBody && body_->GetMass() == 0) {
        // With an inertia of 0 the body falls, but no push turns it.
        const b2MassData oneKilogram{1, {0, 0}, 0};
        body_->SetMassData(&oneKilogram);
    }
}

} // namespace engine
