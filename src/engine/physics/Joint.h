#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <variant>

class b2Joint;
class b2World;

namespace engine {

/// How a joint gives way. Without a frequency it is rigid.
struct Spring {
    /// Hertz.
    float frequency = 0;
    /// 0 swings for ever, 1 just doesn't swing.
    float dampingRatio = 0;
};

/// Lets two bodies turn around a point of the world.
struct PivotJoint {
    Point anchor;
};

/// Holds two bodies together at a point of the world.
struct WeldJoint {
    Point anchor;
    Spring spring;
};

/// Keeps a point of each body, given in the world, at one distance: at first the one that they have.
struct DistanceJoint {
    Point anchorA;
    Point anchorB;
    std::optional<float> length;
    Spring spring;
};

/// Keeps a point of each body, given from its object's position, within a distance: at first the one that they have.
struct RopeJoint {
    Point offsetA;
    Point offsetB;
    std::optional<float> maxLength;
};

using JointKind = std::variant<PivotJoint, WeldJoint, DistanceJoint, RopeJoint>;

/// Steers a joint without keeping it: it goes with either of its bodies.
class Joint {
public:
    Joint() = default;
    Joint(b2World& world, std::uintptr_t id) : world_(&world), id_(id) {}

    bool exists() const { return find() != nullptr; }
    /// Where it holds each body, in the world.
    Point anchorA() const;
    Point anchorB() const;
    void remove() const;

private:
    b2Joint* find() const;

    b2World* world_ = nullptr;
    std::uintptr_t id_ = 0;
};

} // namespace engine
