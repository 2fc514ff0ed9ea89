#pragma once

#include "engine/physics/Body.h"
#include "tidemark/tiled/Properties.h"

namespace tidemark::tiled {

/// Nothing for a name other than "static", "kinematic" and "dynamic".
std::optional<engine::BodyType> bodyTypeNamed(const Value& name);

/// What a map asks of a body. The loader only notes it; `createBodies` acts on it.
struct PhysicsData {
    bool enabled = false;
    std::optional<engine::BodyType> type;
    /// Density, friction, bounce, sensor and filter.
    engine::Fixture material;
    /// Makes a polygon or a polyline a solid shape instead of a chain.
    bool isShape = false;

    // The first of these that is given is the body's form; without any, it is the object's own rectangle.
    std::vector<std::vector<Point>> body;
    std::vector<Point> outline;
    std::vector<Point> chain;
    std::vector<Point> shape;
    std::optional<float> radius;
    bool connectFirstAndLastChainVertex = false;

    /// A "physics:" property. Unknown keys change nothing.
    void set(std::string_view key, const Value& value);
    /// A "collision:" property.
    void setFilter(std::string_view key, const Value& value);
};

} // namespace tidemark::tiled
