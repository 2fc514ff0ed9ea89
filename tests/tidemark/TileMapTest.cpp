/*
 * Loads maps from JSON and checks the tiles, layers and objects that come of them. The Maps tests
 * draw each map off screen and compare single pixels, so a wrong cut, flip or position shows as a
 * wrong colour. The Loader tests need no renderer: they look at the built objects, the error
 * messages and what a failed load leaves behind. MapColor covers the forms in which a colour can
 * be written.
 */
#include "tidemark/MapFixture.h"

namespace tidemark {
namespace {

using namespace support;
using namespace testing;
using engine::Pixel;

// The log comes first because the renderer is constructed with it.
struct Screen {
    engine::Log log;
    desktop::OffscreenRenderer renderer{{750, 1334}, log};
};

// Screen is the first base, since MapFixture is handed the address of its renderer.
struct Maps : Screen, MapFixture {
    Maps() : MapFixture(&renderer) {}

    /// What is drawn at a point of the editor's space.
    Pixel at(tiled::TileMap& map, int x, int y) {
        // Tiles are placed around the map's centre. Moving that centre to half the map's size
        // brings the top left corner to 0, 0, so x and y count pixels from there.
        map.setPosition(map.xMax / 2, map.yMax / 2);
        test.runtime.render();
        return renderer.gl().screenshot().at(x, y);
    }
};

TEST_F(Maps, StackBackgroundTilesImagesAndObjects) {
    picture("maps/sky/dot.png", quarters(8, {blue, blue, blue, blue}));
    const auto map = load(mapWith(R"({"backgroundcolor": "008000", "layers": [
        {"type": "tilelayer", "name": "ground", "data": [1, 2, 0, 99, 3, "4"]},
        {"type": "tilelayer", "data": [4, 4, 4, 4], "visible": false},
        {"type": "tilelayer", "data": "AAAA"},
        {"type": "imagelayer", "image": "sky/dot.png"},
        {"type": "objectgroup", "opacity": 0.5, "objects": [
            {"x": 32, "y": 48, "width": 16, "height": 16, "properties": {"fillColor": "000000", "strokeWidth": 0}}]}]})"));
    // Four tiles come from the first layer, where 0 and the unknown 99 give none and the string
    // "4" counts as a number. The hidden layer adds its four, though they aren't drawn.
    EXPECT_EQ(map->numTiles, 8);
    // The second cell's centre is at 48, 16 from the corner and the map's centre at 64, 32, which
    // leaves -16, -16.
    EXPECT_EQ(map->findLayer("ground")->tiles[1].view->position(), Point(-16, -16));
    // The last pixel lies in the black rectangle at half opacity over a white tile, hence 127.
    const std::tuple<int, int, Pixel> expected[] = {
        {16, 16, red},   {48, 16, green}, {80, 16, {0, 128, 0, 255}},    {112, 16, {0, 128, 0, 255}}, {16, 48, blue},
        {56, 48, white}, {65, 33, blue},  {40, 56, {127, 127, 127, 255}}};
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(at(*map, x, y), looksLike(color)) << x << ", " << y;
}

TEST_F(Maps, FlipTilesAndAnimateThem) {
    picture("maps/single/quarters.png", quarters(32));
    // The first three gids are all 5 with one of the format's flip bits added: 2^31 mirrors left
    // to right, 2^30 top to bottom, and 2^29 swaps the axes. The corner at the top left therefore
    // shows green, blue and, unchanged by the swap, red.
    const auto map = load(mapWith(R"({"tilesets": [
        {"firstgid": 1, "image": "tiles-1.png", "imagewidth": 64, "imageheight": 64, "tilewidth": 32, "tileheight": 32,
         "tiles": {"0": {"animation": [{"tileid": 1, "duration": 100}, {"tileid": 2, "duration": 300}]}}},
        {"firstgid": 5, "tiles": {"0": {"image": "quarters.png"}}, "properties": {"subDir": "single"}}],
        "layers": [{"type": "tilelayer", "data": [2147483653, 1073741829, 536870917, 1]}]})"));
    EXPECT_THAT(at(*map, 4, 4), looksLike(green));
    EXPECT_THAT(at(*map, 36, 4), looksLike(blue));
    EXPECT_THAT(at(*map, 68, 4), looksLike(red));
    // The frames last 100 and 300 ms. The looks at 0, 200 and 400 ms meet the first frame, the
    // second, and the first again as the cycle restarts.
    for (const Pixel color : {green, blue, green}) {
        EXPECT_THAT(at(*map, 112, 16), looksLike(color));
        test.wait(200ms);
    }
}

TEST_F(Maps, CutAGridIntoWholeTilesOnly) {
    engine::Bitmap sheet(80, 80);
    // With a margin of 1 and a spacing of 2, the second row starts at 1 + 32 + 2 = 35. This paints
    // exactly the third tile.
    for (int y = 35; y < 67; ++y)
        for (int x = 1; x < 33; ++x)
            sheet.at(x, y) = green;
    picture("maps/spare.png", sheet);
    const auto map =
        load(mapWith(R"({"tilesets": [{"firstgid": 1, "image": "spare.png", "imagewidth": 80, "imageheight": 80,
        "tilewidth": 32, "tileheight": 32, "margin": 1, "spacing": 2, "tileoffset": {"x": 32}}],
        "layers": [{"type": "tilelayer", "data": [3, 5]}]})"));
    // A third column would start at 69 and run past 80, so the sheet holds two by two tiles and
    // gid 5 has none.
    EXPECT_EQ(map->numTiles, 1);
    // The offset of 32 moves the tile one cell to the right. Its opposite corners show that the
    // cut is exact to the pixel.
    EXPECT_THAT(at(*map, 32, 0), looksLike(green));
    EXPECT_THAT(at(*map, 63, 31), looksLike(green));
}

TEST_F(Maps, DrawFromPackedSheetsOfEitherKind) {
    for (const char* name : {"maps/sprites.png", "maps/bones.png"})
        picture(name, quarters(64));
    resources.write("maps/sprites.frames.json",
                    R"({"frames": [{"name": "a.png", "textureRect": {"x": 32, "y": 0, "width": 32, "height": 32},
        "spriteColorRect": {"x": 0, "y": 0}, "spriteSourceSize": {"width": 32, "height": 32}}]})");
    resources.write("maps/bones.frames.json", R"({"sheet": {"frames": [{"x": 0, "y": 32, "width": 32, "height": 32}],
        "sheetContentWidth": 64, "sheetContentHeight": 64}, "frameIndex": {"a": 1}})");
    Json table = mapWith(R"({"tilesets": [
        {"firstgid": 1, "tiles": {"0": {}, "2": {}}, "properties": {"spriteSheet": "sprites", "sheetContentWidth": "64", "sheetContentHeight": 64}},
        {"firstgid": 9, "tiles": {"0": {}}, "properties": {"spriteSheet": "bones"}}],
        "layers": [{"type": "tilelayer", "data": [1, 9, 3]}]})");
    const auto map = load(table);
    // The tileset lists gid 3, but its sheet has a single frame, so no tile is made for it.
    EXPECT_EQ(map->numTiles, 2);
    EXPECT_THAT(at(*map, 16, 16), looksLike(green));
    EXPECT_THAT(at(*map, 48, 16), looksLike(blue));

    // The second load reads the sheet's data anew, even while the first map is still held.
    resources.write("maps/bones.frames.json", "{}");
    EXPECT_THAT([&] { load(table); },
                ThrowsMessage<std::runtime_error>("Unabled to locate spritesheet data for: bones"));
}

struct Loader : MapFixture {};

TEST_F(Loader, BuildsOnlyTheChunkAndHandsOutProperties) {
    Json table = mapWith(R"({"path": "maps/", "layers": [{"type": "tilelayer", "data": [1, 1, 1, 1, 1, 2, 3, 1],
        "properties": {"Physics:enabled": "true", "collision:maskBits": "6", "tiles:alpha": "0.5", "depth": 3}}]})");
    // Keys here count from 0 within the tileset, so "1" describes gid 2.
    table["tilesets"][0]["tileproperties"] =
        Json::parse(R"({"1": {"type": "wall", "alpha": 0.1, "shape": "0,0, 9,0, 0,9"}})");
    int tilesAtCompletion = 0;
    const auto map = tiled::loadTable(
        root, table,
        {.x = 5, .chunkTop = 2, .chunkLeft = 2, .chunkWidth = 3, .onComplete = [&](bool, tiled::TileMap& done) {
             tilesAtCompletion = done.numTiles;
         }});
    EXPECT_EQ(tilesAtCompletion, 2);
    EXPECT_EQ(map->layers[0]->fields.get("depth").number(), 3);
    ASSERT_THAT(map->listTiles("wall"), SizeIs(1));
    const tiled::Tile& wall = *map->listTiles("wall")[0];
    // The wall is in the second column and row: 48 - 64 + 5 = -11 across, with the 5 from the x
    // option, and 48 - 32 = 16 down.
    EXPECT_EQ(wall.view->position(), Point(-11, 16));
    // The layer's "tiles:alpha" wins over the tile's own 0.1.
    EXPECT_EQ(wall.view->alpha, 0.5f);
    EXPECT_THAT(wall.physicsData->shape, ElementsAre(Point(0, 0), Point(9, 0), Point(0, 9)));
    EXPECT_EQ(wall.physicsData->material.filter.maskBits, 6);
}

TEST_F(Loader, NamesTheFileAndTheCauseAndLeavesNothingBehind) {
    // Compared again at the end: a load that throws must take back every display object it has
    // made.
    const int objects = test.runtime.display.objectCount();
    const auto failsWith = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    resources.write("broken.json", "{");
    const std::pair<const char*, const char*> paths[] = {{"gone.Json", "gone.Json not found"},
                                                         {"../up.json", "../up.json not found"},
                                                         {"broken.json", "broken.json: the file isn't valid JSON"},
                                                         {"level.tmx", "No support for TMX files"},
                                                         {"level.lua", "not supported"},
                                                         {"level.txt", "level.txt: the file is no known kind"}};
    for (const auto& each : paths)
        EXPECT_THAT([&] { tiled::load(root, each.first); }, failsWith(each.second));
    // Each change spoils one field of a working map. The last would cut a million by a million
    // pixels into tiles of one pixel, 10^12 in all.
    const std::pair<const char*, const char*> changes[] = {
        {R"({"layers": 3})", R"(maps/level.json: "layers")"},
        {R"({"layers": [3]})", R"(maps/level.json: "layers")"},
        {R"({"tilewidth": 0})", R"(maps/level.json: "tilewidth")"},
        {R"({"width": 1e30})", R"(maps/level.json: "width")"},
        {R"({"backgroundcolor": "ffffff", "tilesets": [{"firstgid": 1, "imagewidth": 1e6, "imageheight": 1e6, "tilewidth": 1, "tileheight": 1}]})",
         "maps/level.json: the map is too large"}};
    for (const auto& each : changes)
        EXPECT_THAT([&] { load(mapWith(each.first)); }, failsWith(each.second));
    EXPECT_EQ(test.runtime.display.objectCount(), objects);
}

TEST_F(Loader, ReportsAndSkipsImagesThatAreMissingOrOutsideTheResources) {
    const TempFolder outside;
    ASSERT_FALSE(engine::writeFile(outside.path() / "a.png", encodePng(quarters(8))));
    // The picture does exist there, so it is the way out of the resources that gets it refused.
    const std::string escape = "../../" + outside.path().filename().string();
    Json table = mapWith(R"({"tilesets": [{"firstgid": 1, "tiles": {"0": {"image": "a.png"}}}], "layers": [
        {"type": "imagelayer"}, {"type": "tilelayer", "data": [1, 1]},
        {"type": "objectgroup", "objects": [{"name": "lost", "gid": 1, "width": 20, "height": 10}]}]})");
    table["tilesets"][0]["properties"]["subDir"] = escape;
    table["layers"][0]["image"] = escape + "/a.png";
    const auto map = load(table);
    // Four places want the picture, yet only two faults are logged.
    EXPECT_EQ(test.log.faults(), 2);
    EXPECT_EQ(map->numTiles + map->layers[0]->numChildren(), 0u);
    // The object stays findable, as a half transparent red box of its own size.
    const DisplayObject& standIn = *map->findObject("lost")->view;
    EXPECT_EQ(standIn.fillColor, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(standIn.contentBounds().size(), Size(20, 10));
}

TEST(MapColor, HasSixToEightDigitsOrIsAList) {
    const auto color = [](tiled::Value::Content content) { return tiled::Value(std::move(content)).color(); };
    // Two digits after the sixth are the alpha, 0x33 / 255 = 0.2; a single one is taken as its
    // plain value, 15 / 255.
    EXPECT_EQ(color(std::string("#FF0000")), (Color{1, 0, 0, 1}));
    EXPECT_EQ(color(std::string("00ff0033")), (Color{0, 1, 0, 0.2f}));
    EXPECT_EQ(color(std::string("000000F")), (Color{0, 0, 0, 15 / 255.f}));
    // Too few hex digits give the default colour, whereas text that isn't hex gives none.
    EXPECT_EQ(color(std::string("f00")), Color());
    EXPECT_EQ(color(std::vector<double>{0, 51, 255}), (Color{0, 0.2f, 1, 1}));
    EXPECT_EQ(color(std::string("purple")), std::nullopt);
    EXPECT_EQ(color(true), std::nullopt);
}

} // namespace
} // namespace tidemark
