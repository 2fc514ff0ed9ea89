#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/physics/Fixture.h"

class b2Body;

namespace engine {

class Physics;

enum class BodyType { staticBody, kinematic, dynamic };

/// Two bodies began or ceased to touch, however many shapes they have. A removed body ends its contacts silently.
struct Collision {
    enum class Phase { began, ended };

    Phase phase;
    DisplayObject& other;
};

/// The physics of one display object. Each follows the other: move the object and the body goes along. The world
/// works in the space of the object's parent. Once the object is removed, every call does nothing.
class Body : public Component {
public:
    /// Made by `Physics::addBody`.
    Body(Physics& physics, DisplayObject& object, b2Body* body);
    ~Body() override;

    /// Sent after the step, so a listener may make, move and remove bodies.
    Signal<void(const Collision&)> collision;

    DisplayObject& object() const { return object_; }

    /// Content units a second.
    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    /// Degrees a second, clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float velocity);
    void setLinearDamping(float damping);
    void setAngularDamping(float damping);
    void setGravityScale(float scale);
    void setFixedRotation(bool fixed);
    /// A bullet doesn't pass through other moving bodies, however fast it is.
    void setBullet(bool bullet);
    /// Of all its shapes.
    void setSensor(bool sensor);
    /// An inactive body neither moves nor touches.
    void setActive(bool active);
    bool isActive() const;
    BodyType type() const;
    void setType(BodyType type);
    /// Kilogram metres a second, at a point of the world.
    void applyLinearImpulse(Point impulse, Point at);
    /// Kilogram square metres a second, clockwise.
    void applyAngularImpulse(float impulse);

    void onRemove() override;

private:
    friend Physics;

    /// Where the object was when the two last agreed.
    struct Placement {
        Point position;
        float rotation = 0;
        Point anchor;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    Placement placement() const;
    /// Moves the body to the object, if the game has moved that.
    void followObject();
    void moveToObject();
    void leadObject();
    void ensureMass();

    Physics& physics_;
    DisplayObject& object_;
    b2Body* body_;
    Placement agreed_;
    /// From the object's position to the origin of its shapes, before rotation.
    Point origin_;
};

} // namespace engine
