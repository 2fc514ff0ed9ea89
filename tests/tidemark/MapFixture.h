#pragma once

#include "desktop/gl/OffscreenRenderer.h"
#include "support/Pictures.h"
#include "support/TempResources.h"
#include "support/TestFramework.h"
#include "tidemark/tiled/load.h"

#include <nlohmann/json.hpp>

namespace tidemark {

using engine::Json;
using namespace vocabulary;

/// Maps of 32-pixel cells, in a folder with "tiles-1.png": a red, a green, a blue and a white tile, two by two.
class MapFixture : public testing::Test {
protected:
    explicit MapFixture(engine::Renderer* renderer = nullptr)
        : test({.resources = resources.path(), .renderer = renderer}) {
        picture("maps/tiles-1.png", support::quarters(64));
    }

    void picture(std::string_view name, const engine::Bitmap& bitmap) const {
        resources.write(name, encodePng(bitmap));
    }

    /// A map of 4 × 2 cells with that grid, and whatever `changes` adds or replaces.
    static Json mapWith(std::string_view changes) {
        Json map =
            Json::parse(R"({"width": 4, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": [], "tilesets": [
            {"firstgid": 1, "image": "../art/tiles-1.png", "imagewidth": 64, "imageheight": 64, "tilewidth": 32, "tileheight": 32}]})");
        map.update(Json::parse(changes));
        return map;
    }

    Ref<tiled::TileMap> load(const Json& map, const tiled::Options& options = {}) {
        resources.write("maps/level.json", map.dump());
        return tiled::load(root, "maps/level.json", options);
    }

    /// One object layer in a map without size, so that the editor's positions are the map's.
    static Json objectMap(std::string_view objects, std::string_view layerProperties = "{}") {
        return mapWith(fmt::format(R"({{"width": 0, "height": 0, "layers": [
            {{"type": "objectgroup", "name": "things", "properties": {}, "objects": [{}]}}]}})",
                                   layerProperties, objects));
    }

    support::TempResources resources;
    support::TestFramework test;
    brio::Root& root = test.root;
};

inline auto isNear(Point wanted, float tolerance = 0.01f) {
    return testing::FieldsAre(testing::FloatNear(wanted.x, tolerance), testing::FloatNear(wanted.y, tolerance));
}

} // namespace tidemark
