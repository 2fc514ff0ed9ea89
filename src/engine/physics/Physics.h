#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"

#include <span>

namespace engine {

/// The one physics world, at 30 content units to the metre. It stands still until it is started.
class Physics {
public:
    Physics();
    ~Physics();

    void start() { running_ = true; }
    void pause() { running_ = false; }

    /// Metres a second squared; at first 9.8 downwards.
    Point gravity() const;
    void setGravity(Point gravity);

    /// The body is a component of the object, and goes with it. Throws `std::invalid_argument`, and adds nothing, when
    /// the object has a body already or a shape is unusable, such as a box without area.
    Body& addBody(DisplayObject& object, BodyType type, const Fixture& fixture = {});
    Body& addBody(DisplayObject& object, BodyType type, std::span<const Fixture> fixtures);
    int bodyCount() const;

    /// Joined bodies don't collide with each other. Throws `std::invalid_argument` unless there are two live bodies.
    Joint addJoint(Body& a, Body& b, const JointKind& kind);

    /// Advances by one frame, unless paused, and then tells the bodies of their collisions.
    void step();

private:
    friend Body;
    class Contacts;

    void simulate();
    void destroy(const Body& owner, b2Body& body);

    std::unique_ptr<Contacts> contacts_;
    std::unique_ptr<b2World> world_;
    std::uintptr_t lastJointId_ = 0;
    bool running_ = false;
};

} // namespace engine
