/*
 * Checks and converts fixtures before they go onto a Box2D body. `add` puts the checked material
 * into `material_` and visits the shape; bounds become a box and a box becomes a polygon, until
 * `keep` stores each finished shape in `parts_` with a copy of the material. One fixture can give
 * several parts: a chain gives two, an outline up to one for each triangle. `attachTo` comes last,
 * so a throw from `add` finds the body untouched.
 */
#include "engine/physics/FixtureBuilder.h"

#include "engine/physics/Polygon.h"
#include "engine/physics/units.h"

#include <box2d/box2d.h>
#include <stdexcept>

namespace engine {

namespace {

/// In content units: a little over the distance within which Box2D takes two points for one.
constexpr float finestDetail = 0.2f;
// Each ear test can walk all the corners, and many may fail before one succeeds, so the time for
// `triangulate` can grow with the cube of this.
constexpr std::size_t mostOutlineCorners = 512;
/// Slower bodies don't bounce, in metres a second. Box2D's own limit is below what one step of the game's gravity
/// adds, so that nothing would come to rest.
constexpr float slowestBounce = 3;
// Anything lighter counts as 0, so that a dynamic body made only of such shapes gets its mass from
// `Body::ensureMass`.
constexpr float lowestDensity = 1e-4f;

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

/// The points without those that all but repeat the one before.
std::vector<Point> distinct(const std::vector<Point>& points, bool closed) {
    std::vector<Point> kept;
    for (const Point point : points) {
        // NaN fails the comparison in `isSane`, so it is refused here too.
        require(isSane(point), "A shape reaches too far");
        // Measured from the last point kept, not the last one seen: of x = 0, 0.15 and 0.3 the
        // middle one goes and 0.3 stays.
        if (kept.empty() || (point - kept.back()).length() >= finestDetail)
            kept.push_back(point);
    }
    // The end of a closed line meets its start, and several points there may be too near.
    while (closed && kept.size() > 1 && (kept.front() - kept.back()).length() < finestDetail)
        kept.pop_back();
    return kept;
}

} // namespace

void FixtureBuilder::add(const Fixture& fixture) {
    for (const float value : {fixture.density, fixture.friction, fixture.bounce})
        require(value >= 0 && isSane(value), "A density, friction or bounce is out of range");
    material_.density = fixture.density < lowestDensity ? 0 : fixture.density;
    material_.friction = fixture.friction;
    material_.restitution = fixture.bounce;
    material_.restitutionThreshold = slowestBounce;
    material_.isSensor = fixture.isSensor;
    material_.filter.categoryBits = fixture.filter.categoryBits;
    material_.filter.maskBits = fixture.filter.maskBits;
    material_.filter.groupIndex = fixture.filter.groupIndex;
    // Must come after the material is filled in, because `keep` copies it.
    std::visit([this](const auto& shape) { addShape(shape); }, fixture.shape);
}

void FixtureBuilder::attachTo(b2Body& body) const {
    // Box2D clones the shape, so the builder needn't outlive this call.
    for (const Part& part : parts_)
        body.CreateFixture(&part.definition);
}

void FixtureBuilder::addShape(const BoundsShape&) {
    require(bounds_.has_value(), "An empty group has no shape");
    addShape(BoxShape{bounds_->width() / 2, bounds_->height() / 2, bounds_->center()});
}

void FixtureBuilder::addShape(const BoxShape& box) {
    // Stretches, turns and moves a square of corners at 1 and -1. Half sizes of 10 and 5 around
    // zero, unturned, give (-10, -5) to (10, 5); a half size of 0 leaves no area, which
    // `addConvex` refuses.
    const Transform place = Transform::placed(box.center, box.angle, {box.halfWidth, box.halfHeight});
    addShape(PolygonShape{
        {place.apply(Point(-1, -1)), place.apply(Point(1, -1)), place.apply(Point(1, 1)), place.apply(Point(-1, 1))}});
}

void FixtureBuilder::addShape(const CircleShape& circle) {
    require(circle.radius >= finestDetail && isSane(circle.radius), "A circle's radius is out of range");
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = toMetres(circle.radius);
    keep(std::move(shape));
}

void FixtureBuilder::addShape(const PolygonShape& polygon) {
    require(polygon.corners.size() <= b2_maxPolygonVertices, "A polygon has more than eight corners");
    require(addConvex(polygon.corners), "A shape has no area");
}

void FixtureBuilder::addShape(const ChainShape& chain) {
    std::vector<b2Vec2> points;
    for (const Point point : distinct(chain.points, chain.closed))
        points.push_back(toMetres(point));
    // The open chain below also reads the second point and the last but one, so it needs two.
    require(points.size() >= (chain.closed ? 3 : 2), "A chain has too few points");
    const int count = static_cast<int>(points.size());
    // Box2D's chains are solid from one side only.
    for (int side = 0; side < 2; ++side) {
        auto shape = std::make_unique<b2ChainShape>();
        // A loop knows its neighbours, but an open chain needs a point beyond each end. Carrying
        // the line straight on, (0, 0) to (1, 0) gets (-1, 0) and (2, 0).
        if (chain.closed)
            shape->CreateLoop(points.data(), count);
        else
            shape->CreateChain(points.data(), count, 2 * points[0] - points[1], 2 * points.back() - points[count - 2]);
        keep(std::move(shape));
        std::ranges::reverse(points);
    }
}

void FixtureBuilder::addShape(const OutlineShape& outline) {
    require(outline.corners.size() <= mostOutlineCorners, "An outline has too many corners");
    // Triangles too thin to use are dropped, and the outline fails only if none is left.
    bool any = false;
    for (const Triangle& triangle : triangulate(distinct(outline.corners, true)))
        any |= addConvex({triangle.begin(), triangle.end()});
    require(any, "An outline has no area, or crosses itself");
}

bool FixtureBuilder::addConvex(std::vector<Point> corners) {
    // Thinned again after the hull, which can bring together near points that weren't neighbours
    // in the given order.
    corners = distinct(convexHull(distinct(corners, true)), true);
    // `reach` is measured from the origin and `span` from the first corner. The triangle (0, 0),
    // (30, 0), (15, 0.3) has an area of 4.5, less than 30 * 0.2 = 6, and is refused; with its tip
    // at (15, 1) it has 15 and passes.
    float reach = 0;
    float span = 0;
    for (const Point corner : corners) {
        reach = std::max(reach, corner.length());
        span = std::max(span, (corner - corners[0]).length());
    }
    // Rounding would take the area of a sliver, and the inertia of a speck far from the origin.
    if (corners.size() < 3 || signedArea(corners) < span * std::max(finestDetail, reach * 1e-5f) || span < reach / 100)
        return false;

    // `Set` would look for the hull again, and asserts when it rounds differently.
    auto shape = std::make_unique<b2PolygonShape>();
    shape->m_count = static_cast<int>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point edge = corners[(i + 1) % corners.size()] - corners[i];
        shape->m_vertices[i] = toMetres(corners[i]);
        // Points outwards, as the hull runs clockwise: the top edge (1, 0) gives (0, -1), which is
        // up. `distinct` has seen to it that no edge has a length of 0.
        shape->m_normals[i] = {edge.y / edge.length(), -edge.x / edge.length()};
    }
    b2MassData mass;
    // Needs the vertices set above. Any density would do, since only the centre is used.
    shape->ComputeMass(&mass, 1);
    shape->m_centroid = mass.center;
    keep(std::move(shape));
    return true;
}

void FixtureBuilder::keep(std::unique_ptr<b2Shape> shape) {
    // The definition holds a bare pointer, which stays valid when `parts_` grows because only the
    // owning pointer moves.
    material_.shape = shape.get();
    parts_.push_back({material_, std::move(shape)});
}

} // namespace engine
