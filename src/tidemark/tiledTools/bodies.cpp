/*
 * Turns the physics records of a loaded map into bodies, then ties bodies together with chains and
 * joints. createBodies has to run first, since createChains and createJoints look for bodies that
 * already exist. The helpers signal a problem by throwing std::invalid_argument, which attempt
 * turns into a log entry, so that one bad body, chain or joint doesn't stop the rest. The
 * functions that make joints share one signature, which lets forEachJoint run them at once or a
 * moment later.
 */
#include "tidemark/tiledTools/bodies.h"

#include "brio/Root.h"

#include <fmt/core.h>
#include <map>
#include <utility>

namespace tidemark::tiledTools {

using namespace vocabulary;
using engine::Body;
using engine::BodyType;
using engine::Fixture;
using tiled::MapObject;
using tiled::PhysicsData;
using tiled::Piece;

namespace {

// Polygons of a body beyond this many are dropped without a report.
constexpr std::size_t mostShapes = 8;

/// Runs `make`, reporting what the physics world or the map has against it.
template <class Make>
void attempt(const TileMap& map, std::string_view what, std::string_view name, Make make) {
    try {
        // Only std::invalid_argument is caught. Any other exception leaves attempt and ends the
        // caller's loop.
        make();
    } catch (const std::invalid_argument& error) {
        map.root.runtime.log.fault(fmt::format("The {} \"{}\" of a map is left out: {}", what, name, error.what()));
    }
}

// The first kind of shape that is present wins, in the order body, outline, chain, shape, radius.
// Only a body with several polygons gives more than one fixture, and each fixture starts with its
// own copy of the material.
std::vector<Fixture> fixturesOf(const PhysicsData& physics, const DisplayObject& view) {
    std::vector<Fixture> fixtures;
    const auto add = [&](auto shape) { fixtures.emplace_back(physics.material).shape = std::move(shape); };
    if (!physics.body.empty()) {
        for (std::size_t i = 0; i < std::min(physics.body.size(), mostShapes); ++i)
            add(engine::PolygonShape{physics.body[i]});
    } else if (!physics.outline.empty()) {
        add(engine::OutlineShape{physics.outline});
    } else if (!physics.chain.empty()) {
        add(engine::ChainShape{physics.chain, physics.connectFirstAndLastChainVertex});
    } else if (!physics.shape.empty()) {
        add(engine::PolygonShape{physics.shape});
    } else if (physics.radius) {
        add(engine::CircleShape{*physics.radius});
    } else {
        // With no shape given, a box is fitted to what is drawn. The view's scale is applied, but
        // not its rotation or position. Bounds from (0, 0) to (32, 16) at scale 2 give half sizes
        // 32 and 16 around the centre (32, 16).
        const Rect drawn =
            engine::Transform::placed({}, 0, {view.xScale, view.yScale}).apply(view.localBounds().value_or(Rect()));
        add(engine::BoxShape{drawn.width() / 2, drawn.height() / 2, drawn.center()});
    }
    return fixtures;
}

/// Counts the bodies on each spot. Hundreds in one heap would make a step take seconds.
class Heaps {
public:
    void add(Point position) {
        constexpr float spotSize = 8;
        constexpr int highest = 16;
        // Rounding down keeps spots on both sides of zero apart: (20, -3) falls on spot (2, -1).
        // The count rises before the test, so the 17th body on a spot is the first to be refused.
        if (++counts_[{std::floor(position.x / spotSize), std::floor(position.y / spotSize)}] > highest)
            throw std::invalid_argument("too many bodies lie on its spot");
    }

private:
    std::map<std::pair<float, float>, int> counts_;
};

// Does nothing for a piece that has a body already, so calling it again doesn't add a second one.
// The filter and the type are written into the piece's own physics record.
void createBody(const TileMap& map, Piece& piece, std::optional<engine::CollisionFilter> filter, Heaps& heaps) {
    if (!piece.view || !piece.hasPhysics() || piece.body())
        return;
    PhysicsData& physics = *piece.physicsData;
    physics.material.filter = filter.value_or(physics.material.filter);
    // A moving body is made kinematic, and gets the type that was asked for once it is whole.
    const BodyType asked = physics.type.value_or(BodyType::staticBody);
    physics.type = asked == BodyType::dynamic ? BodyType::kinematic : asked;
    attempt(map, "body", piece.view->name, [&] {
        // The heap is checked first, so a refused piece never reaches the physics world.
        heaps.add(piece.view->position());
        map.root.runtime.physics.addBody(*piece.view, *physics.type, fixturesOf(physics, *piece.view)).setType(asked);
    });
    // The exchange empties objectProperties, so they are applied once. This also happens when the
    // body was refused, because attempt has swallowed the error by then.
    piece.set(std::exchange(piece.objectProperties, {}));
}

// The exception is meant for attempt, so call this only from inside one.
Body& bodyOf(const MapObject& object) {
    if (!object.body())
        throw std::invalid_argument(fmt::format("\"{}\" has no body", object.name));
    return *object.body();
}

/// The body of the object that a property names.
Body& bodyNamedBy(const TileMap& map, const MapObject& object, std::string_view property) {
    const auto name = object.fields.get(property).text();
    const MapObject* named = name ? map.findObject(*name) : nullptr;
    if (!named)
        throw std::invalid_argument(fmt::format("its {} names no object", property));
    return bodyOf(*named);
}

// Joins the links in a row, with one joint more than there are links, because an anchor is added
// beyond each end.
void createChain(const TileMap& map, MapObject& chain) {
    std::vector<MapObject*> links = map.listObjects(chain.name);
    if (links.size() < 2)
        throw std::invalid_argument("it has only one link");
    // Called only for its exception. A link without a body is found before any anchor or joint
    // exists, and the loop below can use body() unchecked.
    for (const MapObject* link : links)
        bodyOf(*link);
    std::ranges::stable_sort(links, {},
                             [](const MapObject* link) { return std::pair(link->position().y, link->position().x); });
    // The first two links from the top decide the direction. If they lie further apart across than
    // down, the chain counts as horizontal and is sorted again from left to right. The step itself
    // isn't measured again.
    const Point step = links[1]->position() - links[0]->position();
    if (std::abs(step.y) < std::abs(step.x))
        std::ranges::stable_sort(links, {}, [](const MapObject* link) { return link->position().x; });
    // Tightness 1 puts an anchor two steps beyond the end. Links 20 apart, the first at x = 0, get
    // an anchor at x = -40, and the joint halfway between them sits at x = -20.
    const Point reach =
        Point(std::abs(step.x), std::abs(step.y)) * (2 * chain.fields.get("tightness").number().value_or(1));

    engine::Physics& physics = map.root.runtime.physics;
    // An anchor is an invisible sensor, so it holds the chain without bumping into anything. A
    // loose one is dynamic and moves with the chain; otherwise it is static.
    const auto newAnchor = [&](Point position, bool loose) -> Body& {
        const auto anchor = map.root.display.in(chain.layer).newRect(position, {1, 1});
        anchor->isVisible = false;
        return physics.addBody(*anchor, loose ? BodyType::dynamic : BodyType::staticBody, {.isSensor = true});
    };
    const auto join = [&](Body& a, Body& b) {
        return physics.addJoint(a, b, engine::PivotJoint{(a.object().position() + b.object().position()) * 0.5f});
    };
    const std::string looseEnd = chain.fields.get("looseEnd").text().value_or("none");
    Body* previous = &newAnchor(links.front()->position() - reach, looseEnd == "first" || looseEnd == "both");
    // Any word other than "first" and "none" loosens this end, so "last" and "both" need no test
    // of their own.
    Body& end = newAnchor(links.back()->position() + reach, looseEnd != "first" && looseEnd != "none");
    // The exchange yields the body before this link and leaves the link's own body in previous for
    // the next round. Each link keeps the joint to its predecessor; the closing joint to the end
    // anchor is stored on no link.
    for (MapObject* link : links)
        link->joint = join(*std::exchange(previous, link->body()), *link->body());
    join(*previous, end);
}

enum class When { now, nextStep };

/// Hides each object of a type, and gives it the joint that `make` returns.
template <class Make>
void forEachJoint(TileMap& map, std::string_view type, When when, Make make) {
    for (MapObject* object : map.listTypes(type)) {
        // The callback may run after this function has returned, so it copies make and the
        // pointer. The map and its object must still exist at that time.
        const auto create = [&map, object, make] {
            attempt(map, "joint", object->name, [&] { object->joint = make(map, *object); });
            // The marker is hidden even if its joint failed, since attempt returns normally after
            // logging.
            if (object->view)
                object->view->isVisible = false, object->view->alpha = 0;
        };
        if (when == When::now)
            create();
        else
            map.scope().after(1ms, create);
    }
}

/// The centre of an object that marks a joint, which from now on is in nothing's way.
Point anchorOf(const MapObject& object) {
    if (!object.view)
        throw std::invalid_argument("it isn't drawn");
    if (Body* body = object.body())
        body->setSensor(true);
    return object.center();
}

// Polyline points are relative to the object's position. The size check covers index 0 and 1 only,
// the two that are used here.
Point endOf(const MapObject& object, std::size_t index) {
    if (object.record.polyline.size() < 2)
        throw std::invalid_argument("it is no line");
    return object.position() + object.record.polyline[index];
}

// A field without a number counts as 0.
engine::Spring springOf(const MapObject& object) {
    return {object.fields.get("frequency").number().value_or(0),
            object.fields.get("dampingRatio").number().value_or(0)};
}

// Ties the object's own body to its target, so both need one. joinPair differs in that the object
// is a mere marker between two named bodies and needs no body itself.
engine::Joint joinToTarget(const TileMap& map, const MapObject& object, const engine::JointKind& kind) {
    return map.root.runtime.physics.addJoint(bodyNamedBy(map, object, "target"), bodyOf(object), kind);
}

engine::Joint joinPair(const TileMap& map, const MapObject& object, const engine::JointKind& kind) {
    return map.root.runtime.physics.addJoint(bodyNamedBy(map, object, "bodyA"), bodyNamedBy(map, object, "bodyB"),
                                             kind);
}

engine::Joint pivot(const TileMap& map, const MapObject& object) {
    return joinToTarget(map, object, engine::PivotJoint{anchorOf(object)});
}

engine::Joint weld(const TileMap& map, const MapObject& object) {
    return joinToTarget(map, object, engine::WeldJoint{anchorOf(object), springOf(object)});
}

engine::Joint link(const TileMap& map, const MapObject& object) {
    return joinPair(map, object, engine::PivotJoint{anchorOf(object)});
}

engine::Joint distance(const TileMap& map, const MapObject& object) {
    return joinPair(map, object,
                    engine::DistanceJoint{endOf(object, 0), endOf(object, 1), object.fields.get("length").number(),
                                          springOf(object)});
}

engine::Joint rope(const TileMap& map, const MapObject& object) {
    // A rope takes its ends relative to each body's object, unlike distance, which passes them as
    // they are. An end at x = 110 on an object at x = 90 becomes 20.
    return joinPair(map, object,
                    engine::RopeJoint{endOf(object, 0) - bodyNamedBy(map, object, "bodyA").object().position(),
                                      endOf(object, 1) - bodyNamedBy(map, object, "bodyB").object().position(),
                                      object.fields.get("maxLength").number()});
}

} // namespace

void createBodies(TileMap& map, std::optional<engine::CollisionFilter> filter) {
    // One count for the whole map, so pieces from different layers add up on the same spot.
    Heaps heaps;
    for (const auto& layer : map.layers) {
        for (Piece& tile : layer->tiles)
            createBody(map, tile, filter, heaps);
        for (Piece& covered : layer->covered)
            createBody(map, covered, filter, heaps);
        for (MapObject& object : layer->objects) {
            createBody(map, object, filter, heaps);
            // Done for every object, whether or not it got a body.
            object.adoptNames();
        }
    }
}

void createChains(TileMap& map) {
    for (MapObject* chain : map.listTypes("chain"))
        attempt(map, "chain", chain->name, [&] { createChain(map, *chain); });
}

void createJoints(TileMap& map) {
    forEachJoint(map, "pivot", When::now, pivot);
    forEachJoint(map, "weld", When::nextStep, weld);
    forEachJoint(map, "link", When::now, link);
    forEachJoint(map, "distance", When::nextStep, distance);
    forEachJoint(map, "rope", When::nextStep, rope);
}

} // namespace tidemark::tiledTools
