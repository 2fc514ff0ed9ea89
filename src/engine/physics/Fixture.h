#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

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

/// Convex, with three to eight corners in either order.
struct PolygonShape {
    std::vector<Point> corners;
};

/// A line without an inside, solid from both sides.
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

} // namespace engine
