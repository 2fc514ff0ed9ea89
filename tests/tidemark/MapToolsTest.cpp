/*
 * Checks the tools that work on a loaded map: making bodies, chains and joints, moving and scaling
 * the map as a camera, and placing vents, nested maps and buttons. Physics tests build a map, let
 * it settle for some virtual seconds and look at where things came to rest. Camera tests use a map
 * larger than the 750 × 1334 screen and compare its position, which is that of its centre.
 */
#include "tidemark/MapFixture.h"
#include "tidemark/tiledTools/bodies.h"
#include "tidemark/tiledTools/camera.h"
#include "tidemark/tiledTools/objects.h"

namespace tidemark::tiledTools {
namespace {

using namespace testing;
using enum Touch::Phase;

struct MapPhysics : MapFixture {
    /// Objects are dynamic unless they say otherwise.
    void build(std::string_view objects) {
        // The damping takes the swing out of hanging objects, so that they are at rest when a test
        // looks.
        map = load(
            objectMap(objects, R"({"physics:enabled": true, "physics:type": "dynamic", "objects:linearDamping": 2})"));
        test.runtime.physics.start();
        // Chains and joints connect bodies, so the bodies have to exist first.
        createBodies(*map);
        createChains(*map);
        createJoints(*map);
    }
    // The object's view has to exist. The result is its origin in screen coordinates, which are
    // the map's own as long as the map is neither moved nor scaled.
    Point where(const char* name) const { return map->findObject(name)->view->localToContent({}); }

    engine::Ref<TileMap> map;
};

TEST_F(MapPhysics, DropsObjectsOntoTilesAndSetsTheirPropertiesAfterwards) {
    map = load(mapWith(R"({"layers": [
        {"type": "tilelayer", "data": [0, 0, 0, 0, 1, 1, 1, 1], "properties": {"physics:enabled": true}},
        {"type": "objectgroup", "properties": {"physics:enabled": true}, "objects": [
            {"name": "crate", "gid": 2, "x": 8, "y": -50, "width": 16, "height": 16},
            {"name": "balloon", "gid": 2, "x": 80, "y": -50, "properties": {"gravityScale": 0}},
            {"name": "flat", "width": 10}]}]})"));
    createBodies(*map);
    test.runtime.physics.start();
    test.wait(3s);
    // The map's centre is (64, 32), so the top of the tile row is y = 0. The crate, 16 wide, has
    // its centre at 8 + 8 - 64 = -48 and rests 8 above the tiles.
    EXPECT_THAT(where("crate"), isNear({-48, -8}, 1));
    // Without gravity the balloon stays where it began: 80 + 16 - 64 = 32 and -50 - 16 - 32 = -98.
    // Its scale has to be set on the body after that is made.
    EXPECT_THAT(where("balloon"), isNear({32, -98}));
    // An object without a height can't have a body; the log names it.
    EXPECT_THAT(test.logged, HasSubstr("\"flat\""));
    map->destroy();
    // The tiles' bodies have to go with the map as well as those of the objects.
    EXPECT_EQ(test.runtime.physics.bodyCount(), 0);
}

TEST_F(MapPhysics, HangsAChainFromTheEndsThatAreNotLoose) {
    // An unknown word such as "sideways" acts as a loose last end.
    for (const auto& [looseEnd, firstHolds, lastHolds] :
         {std::tuple{"none", true, true}, {"first", false, true}, {"sideways", true, false}, {"both", false, false}}) {
        build(fmt::format(
            R"({{"name": "c", "x": 164, "y": 50, "width": 8, "height": 8}}, {{"name": "c", "x": 100, "y": 50, "width": 8, "height": 8}},
            {{"name": "c", "type": "chain", "x": 132, "y": 50, "width": 8, "height": 8, "properties": {{"looseEnd": "{}"}}}})",
            looseEnd));
        const auto links = map->listObjects("c");
        // Links are joined by their place from left to right, not by their order in the file: x
        // 100, 132, 164. The first pivot lies one spacing before the row, at 100 - 32 = 68, and
        // the last link meets its neighbour halfway, at 148. Both are the same for a loose end.
        EXPECT_THAT(links[1]->joint.anchorA(), isNear({68, 50}));
        EXPECT_THAT(links[0]->joint.anchorA(), isNear({148, 50}));
        test.wait(8s);
        const auto holds = [](const tiled::MapObject& link, Point pivot) {
            return (link.position() - pivot).length() < 40;
        };
        // A link that still hangs stays within 40 of its end's pivot, 68 on the left or 164 + 32 =
        // 196 on the right. After 8 s a loose end has fallen further than that.
        EXPECT_EQ(holds(*links[1], {68, 50}), firstHolds) << looseEnd;
        EXPECT_EQ(holds(*links[0], {196, 50}), lastHolds) << looseEnd;
        map->destroy();
    }
}

TEST_F(MapPhysics, HoldsAWeightByEachKindOfJoint) {
    // Both strings leave "properties" open, so that the template below can add the joint's own
    // settings and close it.
    const std::string mark =
        R"("x": -5, "y": -5, "width": 10, "height": 10, "properties": {"physics:type": "static", )";
    const std::string line =
        R"("polyline": [{"x": 0, "y": 0}, {"x": 100, "y": 0}], "properties": {"physics:enabled": false, )";
    // The hook is centred on (0, 0) and the weight starts at (100, 0). A pivot or link lets it
    // swing down at that distance, to (0, 100), and a weld keeps it where it is. The line joints
    // let it hang at their own lengths, 150 and 200.
    const std::tuple<const char*, std::string, Point> cases[] = {{"pivot", mark, {0, 100}},
                                                                 {"weld", mark, {100, 0}},
                                                                 {"link", mark, {0, 100}},
                                                                 {"distance", line, {0, 150}},
                                                                 {"rope", line, {0, 200}}};
    for (const auto& [type, members, rest] : cases) {
        build(fmt::format(
            R"({{"name": "hook", "x": -5, "y": -5, "width": 10, "height": 10, "properties": {{"physics:type": "static"}}}},
            {{"name": "weight", "x": 80, "y": -20, "width": 40, "height": 40}},
            {{"name": "joint", "type": "{}", {} "target": "weight", "bodyA": "hook", "bodyB": "weight", "length": 150, "maxLength": 200}}}})",
            type, members));
        test.wait(10s);
        EXPECT_THAT(where("weight"), isNear(rest, 2)) << type;
        EXPECT_FALSE(map->findObject("joint")->view->isShown());
        map->destroy();
    }
    EXPECT_EQ(test.logged, "");
}

TEST_F(MapPhysics, ReportsAndSkipsJointsThatLackSomething) {
    // One fault each: a target that does not exist, a joint to itself, a rope without a line, a
    // link that is neither rendered nor sized, and a chain with no other links.
    build(R"({"name": "a", "type": "pivot", "width": 9, "height": 9, "properties": {"target": "nobody"}},
        {"name": "b", "type": "weld", "width": 9, "height": 9, "properties": {"target": "b"}},
        {"name": "c", "type": "rope", "width": 9, "height": 9, "properties": {"bodyA": "a", "bodyB": "b"}},
        {"name": "d", "type": "link", "properties": {"render": false, "bodyA": "a", "bodyB": "b"}},
        {"name": "e", "type": "chain", "width": 9, "height": 9})");
    test.step(2);
    EXPECT_EQ(test.log.faults(), 5) << test.logged;
}

TEST_F(MapPhysics, LeavesOutTheTopOfAHeapOfBodies) {
    std::string objects = R"({"x": 50, "width": 9, "height": 9})";
    for (int i = 0; i < 20; ++i)
        objects += R"(, {"width": 9, "height": 9})";
    build(objects);
    // Twenty of the 21 objects lie in one place. Sixteen of them get a body, as does the one at x
    // 50, and the other four are each reported.
    EXPECT_EQ(test.runtime.physics.bodyCount(), 17);
    EXPECT_EQ(test.log.faults(), 4);
}

struct MapTools : MapFixture {
    /// 2000 × 3200, with a marker at its centre.
    engine::Ref<TileMap> loadLarge(std::string_view changes = "{}") {
        // The map is 100 × 20 by 100 × 32 pixels. The hero's centre, (1000, 1600), is the map's
        // centre and so its origin.
        Json table = mapWith(
            R"({"width": 100, "height": 100, "tilewidth": 20, "backgroundcolor": "ffffff", "layers": [{"type": "objectgroup",
            "objects": [{"name": "hero", "ellipse": true, "x": 990, "y": 1590, "width": 20, "height": 20}]}]})");
        table.update(Json::parse(changes));
        return load(table);
    }
};

TEST_F(MapTools, DragAMapWithinItsBounds) {
    const auto map = loadLarge();
    map->touchScrollEnabled = true;
    map->onTouch(map->scope(), [&](const Touch& event) { return touch(*map, event); });
    test.touch(began, {100, 100});
    // The map follows the finger by its distance from where it began, here (50, -20), until an
    // edge would come inside the screen. That limits x to between 750 - 1000 = -250 and 1000, and
    // y to between 1334 - 1600 = -266 and 1600.
    for (const auto& [finger, position] :
         {std::pair{Point(150, 80), Point(50, -20)}, {{5000, 5000}, {1000, 1600}}, {{-5000, -5000}, {-250, -266}}}) {
        test.touch(moved, finger);
        EXPECT_EQ(map->position(), position);
    }
    // At 600 × 960 the first map is smaller than the screen; the second is large but must not
    // scroll. Both are put at the screen's centre, and a destroyed map is reported as false.
    for (const char* changes : {R"({"width": 30, "height": 30})", R"({"properties": {"noScroll": "true"}})"}) {
        const auto fixed = loadLarge(changes);
        EXPECT_TRUE(boundsCheck(*fixed));
        EXPECT_EQ(fixed->position(), Point(375, 667));
        fixed->destroy();
        EXPECT_FALSE(boundsCheck(*fixed));
    }
}

TEST_F(MapTools, FollowCentreAndZoomOnATarget) {
    const auto map = loadLarge();
    DisplayObject& hero = *map->findObject("hero")->view;
    map->scrollX = true;
    follow(*map, hero, {.margin = 200});
    // Only scrollX is set, so y stays 0. One call covers part of the way: the hero is at x 50,
    // still short of the margin of 200.
    EXPECT_EQ(map->position(), Point(50, 0));
    snap(*map, hero);
    EXPECT_THAT(map->position(), isNear({750 / 2.25, 0}));
    hero.translate(100, 200);
    center(*map, &hero);
    pointScale(*map, 2, hero);
    // Scaling moves the map too, so that the target stays at the screen's centre, where center()
    // put it.
    EXPECT_THAT(hero.localToContent({}), isNear({375, 667}));
    EXPECT_EQ(map->yScale, 2);

    const auto backdrop = loadLarge(R"({"width": 50})");
    map->setScale(1);
    map->setPosition(-500, 0);
    parallaxUpdate(*backdrop, *map);
    // The expected value is (map position + half the screen) × backdrop size / (map size + screen
    // size). For x that is (-500 + 375) × 1000 / (2000 + 750), about -45.5.
    EXPECT_THAT(backdrop->position(), isNear({-125 / 2.75, 667 * 3200 / 4534.0}));
}

TEST_F(MapTools, ShakeAMapAndLeaveItAlmostWhereItWas) {
    const auto map = loadLarge();
    map->shakeFrames = 250;
    float furthest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        shake(*map);
        furthest = std::max(furthest, std::abs(map->x));
    }
    // The 250 frames asked for are used up within 100 calls. The map ends within 0.65 of its
    // start, not exactly on it.
    EXPECT_EQ(map->shakeFrames, 0);
    EXPECT_THAT(furthest, AllOf(Gt(20), Le(64)));
    EXPECT_THAT(map->position(), isNear({}, 0.65f));
}

TEST_F(MapTools, PlaceVentsAndSubMaps) {
    resources.write("pex/smoke.pex", R"(<maxParticles value="60"/>)");
    picture("pex/smoke.png", support::quarters(4));
    resources.write("objects/stall.json", mapWith(R"({"tilesets": [], "layers": [{"type": "objectgroup", "objects": [
        {"name": "counter", "x": 10, "y": 20, "width": 9, "height": 9, "properties": {"physics:enabled": true}}]}]})")
                                              .dump());
    const auto map = load(objectMap(
        R"({"name": "smoke", "type": "vent", "x": 10, "y": 20, "width": 20, "height": 20, "properties": {"alpha": 0.5}},
        {"name": "stall", "type": "object", "x": 300, "y": 400})"));
    // Without emitters there is nothing to pause, and the result is false; once createParticles()
    // has added one it is true.
    EXPECT_FALSE(pauseEmitters(*map));
    createParticles(*map);
    createObjects(*map);

    const engine::Emitter& smoke = *map->emitters.at(0);
    // The emitter sits at the centre of its 20 × 20 object, not at its corner.
    EXPECT_EQ(smoke.position(), Point(20, 30));
    EXPECT_EQ(smoke.alpha, 0.5f);
    EXPECT_TRUE(pauseEmitters(*map));
    test.wait(200ms);
    EXPECT_EQ(smoke.particleCount(), 0);
    startEmitters(*map);
    test.wait(200ms);
    EXPECT_GT(smoke.particleCount(), 10);

    const tiled::MapObject& counter = *map->subMaps.at(0)->findObject("counter");
    // The nested map's objects join the layer that held the placeholder, so they are drawn and
    // positioned within the outer map.
    EXPECT_EQ(counter.view->parent(), map->findLayer("things"));
    EXPECT_EQ(counter.position(), Point(294, 340));
    EXPECT_TRUE(counter.body());

    // The object's name leads to the map file. A name that can't be loaded throws to the caller.
    EXPECT_THROW(createObjects(*load(objectMap(R"({"name": "../../stall", "type": "object"})"))), std::runtime_error);
}

TEST_F(MapTools, SortTintAndRecentreObjects) {
    const auto map =
        load(objectMap(R"({"name": "near", "y": 10, "height": 90, "width": 20, "properties": {"tint": "00FF00"}},
        {"name": "right", "x": 5, "y": 20}, {"name": "left", "y": 20})"));
    sort(*map, "things");
    std::vector<std::string> order;
    for (const auto& child : map->findLayer("things")->children())
        order.push_back(child->name);
    // Objects are ordered by their lower edge, then by x. "near" starts highest, at y 10, but ends
    // at 100, below the other two at 20, so it is drawn last.
    EXPECT_THAT(order, ElementsAre("left", "right", "near"));

    DisplayObject& near = *map->findObject("near")->view;
    tintObjects(*map);
    EXPECT_EQ(near.fillColor, (Color{0, 1, 0}));
    near.setAnchor({0, 1});
    const Rect before = near.contentBounds();
    centerAnchor(near);
    // The anchor moves to the middle, and the position has to move with it for the drawn area to
    // stay put.
    EXPECT_EQ(near.contentBounds(), before);
}

TEST_F(MapTools, ReportATapOnAButton) {
    const auto map = load(objectMap(R"({"name": "first", "type": "buttonLeft", "width": 50, "height": 50},
        {"name": "go", "type": "button", "x": 100, "y": 100, "width": 100, "height": 100}, {"y": 300, "width": 200, "height": 50})"));
    std::vector<std::string> pressed;
    createGUI(*map, [&](const ButtonEvent& event) { pressed.push_back(event.name); });
    const DisplayObject& go = *map->findObject("go")->view;

    test.touch(began, {110, 110});
    EXPECT_EQ(go.xScale, 0.95f);
    // The finger slides onto the third object, which is no button: the press ends there, and
    // letting go reports nothing.
    test.touch(moved, {110, 310});
    EXPECT_EQ(go.xScale, 1);
    test.touch(ended, {110, 310});
    EXPECT_THAT(pressed, IsEmpty());
    test.tap({110, 110});
    EXPECT_EQ(go.xScale, 1);

    map->enabled = false;
    test.tap({110, 110});
    map->enabled = true;
    map->findObject("first")->view->isVisible = false;
    test.tap({110, 110});
    // Of the three taps on "go", just one may be reported: the list must not grow with the map
    // disabled and again with the first button hidden.
    EXPECT_THAT(pressed, ElementsAre("go"));
}

} // namespace
} // namespace tidemark::tiledTools
