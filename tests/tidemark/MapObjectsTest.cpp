/*
 * Loads maps with a single object layer and checks what becomes of their objects: the area they
 * cover, their physics data, the hook for objects that are not rendered, and outlined labels. Most
 * maps here have no size, so positions in the JSON are positions in the map; where a size is set,
 * they count from the map's centre.
 */
#include "tidemark/MapFixture.h"
#include "tidemark/StrokeText.h"

namespace tidemark {
namespace {

using namespace testing;
using engine::BodyType;

struct MapObjects : MapFixture {};

TEST_F(MapObjects, CoverWhatTheyCoverInTheEditor) {
    // The object's x of 90 and the option's 10 put the origin at (100, 50). A rectangle turns
    // clockwise about that corner, so 60 × 20 at 90 degrees covers x 80 to 100 and y 50 to 110. An
    // ellipse ignores its rotation, and a button turns about its own centre, (130, 70).
    const std::pair<const char*, Rect> cases[] = {
        {R"("width": 60, "height": 20)", {100, 50, 160, 70}},
        {R"("width": 60, "height": 20, "rotation": 90)", {80, 50, 100, 110}},
        {R"("width": 60, "height": 20, "rotation": 90, "ellipse": true)", {100, 50, 160, 70}},
        {R"("width": 60, "height": 40, "rotation": 90, "type": "Button")", {110, 40, 150, 100}},
        {R"("polygon": [{"x": 10, "y": 0}, {"x": 30, "y": 0}, {"x": 0, "y": 40}], "properties": {"strokeWidth": 0})",
         {100, 50, 130, 90}},
        {R"("gid": 1)", {100, 18, 132, 50}},
        {R"("gid": 2147483649, "width": 64, "height": 16, "rotation": 90)", {100, 50, 116, 114}},
    };
    // A tile's origin is its bottom left, so gid 1 covers y 18 to 50. 2147483649 is tile 1 with
    // the top bit set, which flips it horizontally; at 64 × 16 and 90 degrees it reaches 16 to the
    // right and 64 down.
    for (const auto& [members, bounds] : cases) {
        const auto map = load(objectMap(fmt::format(R"({{"x": 90, "y": 50, {}}})", members)), {.x = 10});
        const Rect drawn = map->listObjects().at(0)->view->contentBounds();
        EXPECT_THAT(Point(drawn.left, drawn.top), isNear({bounds.left, bounds.top})) << members;
        EXPECT_THAT(Point(drawn.right, drawn.bottom), isNear({bounds.right, bounds.bottom})) << members;
    }
}

TEST_F(MapObjects, HavePhysicsSettingsOfTheirOwn) {
    // With its top right quarter clear, the picture is an L. Its outline has six corners, and the
    // inner one is the centre, (0, 0).
    picture("maps/disc.png", support::quarters(40, {support::red, support::clear, support::red, support::red}));
    Json table = objectMap(R"(
        {"name": "springy", "width": 9, "height": 9, "properties": {"physics:bounce": "0.5", "collision:maskBits": 2, "hp": 1}},
        {"name": "ball", "ellipse": true, "width": 40, "height": 40, "properties": {"collision:maskBits": 2}},
        {"name": "fence", "polygon": [{"x": 0, "y": 0}, {"x": 9, "y": 0}, {"x": 0, "y": 9}]},
        {"name": "crate", "gid": 1}, {"name": "crate", "gid": 1},
        {"name": "traced", "gid": 5, "properties": {"physics:shape": "AUTO"}})",
                           R"({"physics:enabled": true, "objects:hp": 5})");
    table["tilesets"][0]["tiles"] = Json::parse(R"({"0": {"objectgroup": {"objects": [{"ellipse": true},
        {"x": 1, "y": 2, "polygon": [{"x": 0, "y": 0}, {"x": 9, "y": 0}, {"x": 0, "y": 9}]}]}}})");
    table["tilesets"].push_back(Json::parse(R"({"firstgid": 5, "tiles": {"0": {"image": "disc.png"}}})"));
    const auto map = load(table);
    const auto physics = [&](const char* name) { return *map->findObject(name)->physicsData; };

    EXPECT_EQ(physics("springy").material.bounce, 0.5f);
    // This object has a physics property of its own and keeps the full mask in spite of its
    // collision property. The ball has only the collision property, and there it counts.
    EXPECT_EQ(physics("springy").material.filter.maskBits, 0xffff);
    EXPECT_EQ(map->findObject("springy")->objectProperties.get("hp").number(), 1);
    // A layer's "objects:" value becomes a field only where the object has no property of that
    // name, as with the ball, which gets 5.
    EXPECT_FALSE(map->findObject("springy")->fields.contains("hp"));
    EXPECT_EQ(physics("ball").material.bounce, 0.2f);
    EXPECT_EQ(physics("ball").material.filter.maskBits, 2);
    EXPECT_EQ(physics("ball").radius, 20);
    EXPECT_EQ(map->findObject("ball")->fields.get("hp").number(), 5);
    EXPECT_TRUE(physics("fence").connectFirstAndLastChainVertex);
    EXPECT_EQ(physics("fence").type, BodyType::staticBody);
    // Two crates share tile 1, so this also shows that reading its shape for one does not shift it
    // for the other.
    for (const auto* crate : map->listObjects("crate")) {
        EXPECT_EQ(crate->physicsData->type, BodyType::dynamic);
        // The polygon at (1, 2) in a 32-pixel tile is measured from the tile's centre: its first
        // corner becomes (1 - 16, 2 - 16) = (-15, -14). The ellipse beside it adds no shape.
        EXPECT_THAT(crate->physicsData->body,
                    ElementsAre(ElementsAre(Point(-6, -14), Point(-15, -5), Point(-15, -14))));
    }
    EXPECT_THAT(physics("traced").outline, AllOf(SizeIs(6), Contains(Point(0, 0))));
}

TEST_F(MapObjects, ThatAreNotRenderedGoToTheHook) {
    Json table = objectMap(
        R"({"name": "spawn", "type": "event", "x": 70, "y": 40, "ellipse": true, "properties": {"xScale": -1}},
        {"name": "kept", "x": 70, "y": 40}, {"name": "grid", "gid": 1}, {"name": "single", "gid": 1073741829, "x": 70, "y": 40})",
        R"({"render": "false"})");
    // Gives the map its size back, 128 × 64 pixels, so positions count from (64, 32) and (70, 40)
    // becomes (6, 8).
    table.update(Json::parse(R"({"width": 4, "height": 2})"));
    table["tilesets"].push_back(Json::parse(R"({"firstgid": 5, "tiles": {"0": {"image": "one.png"}}})"));
    std::vector<std::string> offered;
    const auto map =
        load(table, {.onCustomRender = [&](tiled::MapObject& object) -> engine::Ref<DisplayObject> {
                 offered.push_back(fmt::format("{} {} {} {}", object.name, object.flipX, object.flipY, object.image));
                 return object.name == "kept" ? nullptr : root.display.newCircle(object.position(), 5);
             }});
    // The tile from the shared sheet is not offered, while the one with a picture of its own is.
    // 1073741829 is tile 5 with the bit for a vertical flip, and its image path is resolved from
    // the map's folder.
    EXPECT_THAT(offered, ElementsAre("spawn true false ", "kept false false ", "single false true maps/one.png"));
    for (const char* name : {"spawn", "kept", "single"})
        EXPECT_EQ(map->findObject(name)->position(), Point(6, 8)) << name;
    EXPECT_EQ(map->findLayer("things")->numChildren(), 3u);
    // The object's type is "event": listTypes() also finds a type that merely contains the word.
    EXPECT_THAT(map->listTypes("vent"), ElementsAre(map->findObject("spawn")));
    EXPECT_THAT(map->listLayerObjects("things"), SizeIs(4));
}

TEST_F(MapObjects, OutlineALabelWithCopiesThatFollowItsText) {
    const auto map =
        load(objectMap(R"({"type": "text", "width": 200, "properties": {"text": 2030, "stroked": "true"}})"));
    auto& label = dynamic_cast<StrokeText&>(*map->listObjects()[0]->label);
    EXPECT_EQ(label.text(), "2030");
    // The outline adds 2 on each side of the 200 wide text.
    EXPECT_EQ(label.width(), 204);
    label.update("Vote");
    // That is 24 copies and the plain text, which comes last so that it is drawn over them.
    ASSERT_EQ(label.group->numChildren(), 25u);
    EXPECT_EQ(label.group->children().back(), label.unstroked);
    for (const auto& copy : label.strokes)
        EXPECT_EQ(copy->text(), "Vote");
}

} // namespace
} // namespace tidemark
