/*
 * Runs the physics on a simulated clock and checks where bodies come to rest, which contacts they
 * report and which input is refused. Each test makes bodies through the fixture, lets time pass
 * with the runtime's wait or step, and then reads the result back from the display object or the
 * body. Gravity is set and the simulation started before a test begins, so a dynamic body falls
 * from the first step on.
 */
#include "engine/display/Shape.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

struct World : testing::Test {
    World() {
        physics.setGravity({0, 64});
        physics.start();
    }

    // The body is added while the object is still at its initial place, so the later setPosition
    // has to carry the body along. `keep` holds the object for as long as the test needs it.
    Body& add(BodyType type, Point at, Size size = {60, 60}, const Fixture& fixture = {}) {
        const auto object = display.make<Shape>(display, size);
        keep.push_back(object);
        Body& body = physics.addBody(*object, type, fixture);
        object->setPosition(at);
        return body;
    }
    // The centre is at 530 and the height is 60, so the top lies at 500 and a box of the default
    // size rests with its centre at 470.
    Body& addFloor() { return add(BodyType::staticBody, {0, 530}, {2000, 60}); }

    support::TestRuntime test;
    Display& display = test.runtime.display;
    Physics& physics = test.runtime.physics;
    std::vector<Ref<DisplayObject>> keep;
};

TEST_F(World, FallsAtThirtyUnitsToTheMetreUnlessPaused) {
    Body& body = add(BodyType::dynamic, {10, 0}, {60, 60}, {.density = 0});
    test.wait(1s);
    // 64 metres per second squared at 30 units to the metre make 1920 units per second after one
    // second.
    EXPECT_NEAR(body.linearVelocity().y, 1920, 0.1f);
    // Velocity is advanced before position in each of 60 steps, so the fall is 1920 / 60 / 60 * (1
    // + 2 + ... + 60) = 976 units, not the 960 of the exact formula.
    EXPECT_NEAR(body.object().y, 976, 0.1f);
    physics.pause();
    test.wait(1s);
    EXPECT_NEAR(body.object().y, 976, 0.1f);
}

TEST_F(World, DoesNotBrakeAFastBody) {
    Body& body = add(BodyType::dynamic, {});
    body.setLinearVelocity({0, 5000});
    test.wait(500ms);
    // Half a second of gravity adds 960 to the 5000 given, so no speed limit may cut in.
    EXPECT_NEAR(body.linearVelocity().y, 5960, 1);
}

TEST_F(World, PutsTheShapeWhereAnAnchoredGroupIsDrawn) {
    const auto ground = display.make<Group>(display);
    ground->insert(display.make<Shape>(display, Size(500, 50)));
    ground->anchorChildren = true;
    ground->anchorY = 1;
    physics.addBody(*ground, BodyType::staticBody);
    // The group moves after its body was made. With its anchor at the bottom edge it is drawn from
    // 450 to 500, so the box of half height 30 rests at 420.
    ground->y = 500;
    Body& box = add(BodyType::dynamic, {}, {60, 60}, {.bounce = 0.5f});
    test.wait(4s);
    EXPECT_NEAR(box.object().y, 420, 1);
    EXPECT_EQ(box.linearVelocity(), Point());
}

TEST_F(World, WakesASleeperWhenAStaticBodyIsMovedToItOrFromUnderIt) {
    Body& floor = addFloor();
    Body& box = add(BodyType::dynamic, {0, 470});
    Body& sensor = add(BodyType::staticBody, {900, 0}, {60, 60}, {.isSensor = true});
    test.wait(3s);
    bool touched = false;
    sensor.collision.connect(test.scope, [&](const Collision&) { touched = true; });
    // The sensor now spans 420 to 480 and overlaps the box, which spans 440 to 500 and has had
    // three seconds to fall asleep.
    sensor.object().setPosition(0, 450);
    test.step(2);
    EXPECT_TRUE(touched);

    test.wait(3s);
    // The floor's top drops from 500 to 700, so a box that wakes comes to rest at 670.
    floor.object().y += 200;
    test.wait(2s);
    EXPECT_NEAR(box.object().y, 670, 1);
}

TEST_F(World, ReportsEachPairOfBodiesOnceAndObeysFilters) {
    const auto gate = display.make<Shape>(display, Size(1, 1));
    gate->y = 300;
    // The two sensor shapes overlap, and the falling body passes through both, yet the pair may
    // report just one beginning and one end.
    Body& sensor = physics.addBody(*gate, BodyType::staticBody,
                                   std::vector<Fixture>{{.isSensor = true, .shape = BoxShape{200, 100}},
                                                        {.isSensor = true, .shape = CircleShape{80}}});
    Body& seen = add(BodyType::dynamic, {});
    // Category and mask are both 2, so this body doesn't match the sensor's default filter and
    // must pass without a report.
    add(BodyType::dynamic, {100, 0}, {60, 60}, {.filter = {.categoryBits = 2, .maskBits = 2}});
    std::vector<Collision::Phase> phases;
    sensor.collision.connect(test.scope, [&](const Collision& event) {
        EXPECT_EQ(&event.other, &seen.object());
        phases.push_back(event.phase);
    });
    test.wait(1s);
    EXPECT_EQ(phases, (std::vector{Collision::Phase::began, Collision::Phase::ended}));
}

TEST_F(World, LetsAListenerMakeAndRemoveBodiesInMidContact) {
    Body& floor = addFloor();
    Body& first = add(BodyType::dynamic, {-100, 400});
    Body& second = add(BodyType::dynamic, {100, 400});
    // From here on the test holds no reference of its own, so the removals in the listener hit
    // objects kept alive elsewhere.
    keep.clear();
    int calls = 0;
    // Both boxes start at the same height and land in the same step. The first call removes both,
    // so the second contact must go unreported, and `second` must still bear a call after its
    // removal.
    floor.collision.connect(test.scope, [&](const Collision&) {
        ++calls;
        first.object().remove();
        second.object().remove();
        second.setLinearVelocity({1, 1});
        add(BodyType::kinematic, {});
    });
    test.wait(1s);
    EXPECT_EQ(calls, 1);
    // The floor and the one kinematic body made in the listener are left.
    EXPECT_EQ(physics.bodyCount(), 2);
}

TEST_F(World, HoldsBodiesOnBothSidesOfAChainAndInTheNotchOfAnOutline) {
    // The two chains run in opposite directions, since a box must be held whichever way the points
    // are ordered.
    add(BodyType::staticBody, {0, 300}, {1, 1}, {.shape = ChainShape{{{-100, 0}, {100, 0}}}});
    add(BodyType::staticBody, {500, 300}, {1, 1}, {.shape = ChainShape{{{100, 0}, {-100, 0}}}});
    add(BodyType::staticBody, {1000, 300}, {1, 1},
        {.shape =
             OutlineShape{{{-90, -90}, {-50, -90}, {-50, 0}, {50, 0}, {50, -90}, {90, -90}, {90, 50}, {-90, 50}}}});
    const std::array boxes{&add(BodyType::dynamic, {0, 0}), &add(BodyType::dynamic, {500, 0}),
                           &add(BodyType::dynamic, {1000, 0})};
    test.wait(2s);
    for (const Body* box : boxes)
        EXPECT_NEAR(box->object().y, 270, 1);
}

TEST_F(World, ThrowsForAShapeThatWouldEndTheProgram) {
    // Each entry breaks one rule: a side of zero, a shape too far off, a radius that isn't a
    // number, points on one line, huge coordinates, too many corners, points too close together, a
    // closed chain that repeats its first point, an empty outline and a negative density.
    const std::vector<Fixture> unusable{
        {.shape = BoxShape{0, 10}},
        {.shape = BoxShape{1, 1, {90'000, 0}}},
        {.shape = CircleShape{NAN}},
        {.shape = PolygonShape{{{0, 0}, {10, 10}, {20, 20}}}},
        {.shape = PolygonShape{{{0, 0}, {1e30, 0}, {0, 10}}}},
        {.shape = PolygonShape{std::vector<Point>(9)}},
        {.shape = ChainShape{{{0, 0}, {0.01, 0}}}},
        {.shape = ChainShape{{{0, 0}, {10, 0}, {0, 0}}, true}},
        {.shape = OutlineShape{}},
        {.density = -1},
    };
    for (const Fixture& fixture : unusable)
        EXPECT_THROW(add(BodyType::dynamic, {}, {60, 60}, fixture), std::invalid_argument) << &fixture - &unusable[0];
    // A refused fixture must not leave a half-made body behind.
    EXPECT_EQ(physics.bodyCount(), 0);
}

TEST_F(World, DropsAJointWithEitherBody) {
    Body& hook = add(BodyType::staticBody, {});
    Body& weight = add(BodyType::dynamic, {0, 100});
    EXPECT_THROW(physics.addJoint(hook, hook, PivotJoint{}), std::invalid_argument);
    const Joint rope = physics.addJoint(hook, weight, RopeJoint{.maxLength = 200});
    test.wait(2s);
    EXPECT_NEAR(weight.object().y, 200, 1);
    hook.object().remove();
    EXPECT_FALSE(rope.exists());
    test.wait(1s);
    // With the rope gone the weight falls freely from 200 and gets to about 1176 in a second.
    EXPECT_GT(weight.object().y, 1000);
}

} // namespace
} // namespace engine
