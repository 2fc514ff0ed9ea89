#pragma once

#include "engine/display/DisplayObject.h"

#include <variant>

class b2Body;

namespace engine {

class Physics;

enum class BodyType { staticBody, kinematic, dynamic };

/// Two shapes touch when each one's mask holds the other's category. Shapes that share a positive group always
/// touch, and those that share a negative one never do.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;
    std::int16_t groupIndex = 0;
};

// Shapes are in content units, around the centre of an image or a shape and around the origin of a group. They
// ignore the object's scale.

/// The object's own bounds.
struct BoundsShape {};

struct BoxShape {
    float halfWidth = 0;
    float halfHeight = 0;
    Point center;
    float angle = 0;
};

struct CircleShape {
    float radius = 0;
};

/// Convex, with three to eight corners.
struct PolygonShape {
    std::vector<Point> corners;
};

struct ChainShape {
    std::vector<Point> points;
    bool closed = false;
};

/// Any simple polygon, such as a traced outline.
struct OutlineShape {
    std::vector<Point> corners;
};

struct Fixture {
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
    bool isSensor = false;
    CollisionFilter filter;
    std::variant<BoundsShape, BoxShape, CircleShape, PolygonShape, ChainShape, OutlineShape> shape;
};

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
    Body(Physics& physics, DisplayObject& object, b2Body& body);
    ~Body() override;

    /// Sent after the step, so a listener may make, move and remove bodies.
    Signal<void(const Collision&)> collision;

    DisplayObject& object() const { return object_; }

    /// Content units a second.
    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    void setGravityScale(float scale);
    void setFixedRotation(bool fixed);
    /// An inactive body neither moves nor touches.
    void setActive(bool active);
    bool isActive() const;
    void setType(BodyType type);
    /// Kilogram metres a second, at a point of the world.
    void applyLinearImpulse(Point impulse, Point at);

    void onRemove() override;

private:
    friend Physics;

    Physics& physics_;
    DisplayObject& object_;
    b2Body* body_;
};

} // namespace engine
