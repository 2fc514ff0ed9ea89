#pragma once

#include "engine/physics/Fixture.h"

#include <box2d/b2_fixture.h>
#include <memory>
#include <optional>

namespace engine {

/// Turns fixtures into Box2D's. Box2D ends the program over a shape that it can't work with, so this finds all of
/// those first, and throws `std::invalid_argument`.
class FixtureBuilder {
public:
    /// `bounds` are the object's own, for a `BoundsShape`.
    explicit FixtureBuilder(std::optional<Rect> bounds) : bounds_(bounds) {}

    void add(const Fixture& fixture);
    void attachTo(b2Body& body) const;

private:
    void addShape(const BoundsShape&);
    void addShape(const BoxShape& box);
    void addShape(const CircleShape& circle);
    void addShape(const PolygonShape& polygon);
    void addShape(const ChainShape& chain);
    void addShape(const OutlineShape& outline);
    /// False for a polygon that is too thin to have a mass.
    bool addConvex(std::vector<Point> corners);
    void keep(std::unique_ptr<b2Shape> shape);

    struct Part {
        b2FixtureDef definition;
        std::unique_ptr<b2Shape> shape;
    };

    std::optional<Rect> bounds_;
    b2FixtureDef material_;
    std::vector<Part> parts_;
};

} // namespace engine
