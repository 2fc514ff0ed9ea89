/*
 * Measures how long a tile map takes to load from its file, and how long its frames take to draw.
 * The stage first writes the map and its tile picture to the temporary folder. The loader then
 * gets a `Files` whose resource folder is the one that holds the picture.
 */
#include "Stage.h"
#include "tidemark/tiled/load.h"

#include <nlohmann/json.hpp>

namespace {

using namespace bench;
namespace tiled = tidemark::tiled;

/// A file with one full, square layer of 32-pixel tiles.
struct MapStage : Stage {
    explicit MapStage(std::int64_t side) {
        Json map = Json::parse(R"({"tilewidth": 32, "tileheight": 32, "layers": [{"type": "tilelayer"}], "tilesets": [
            {"firstgid": 1, "image": "noise.png", "imagewidth": 256, "imageheight": 256, "tilewidth": 32, "tileheight": 32}]})");
        map["width"] = map["height"] = side;
        // The picture holds 8 × 8 tiles and `firstgid` is 1, hence the numbers 1 to 64. A side of
        // 200 gives 40,000 cells.
        for (std::int64_t cell = 0; cell < side * side; ++cell)
            map["layers"][0]["data"].push_back(runtime.random.between(1, 64));
        if (const auto error = runtime.files.write("map.json", map.dump(), Folder::temporary))
            throw std::system_error(error);
    }

    Ref<tiled::TileMap> load() { return tiled::load(test.root, "map.json", {.files = &files}); }

    // `files` takes its folder from this texture, so this member has to stay declared before it.
    const std::shared_ptr<Texture> sheet = texture(256, 256);
    const Files files{{.resource = sheet->file().parent_path()}};
};

/// From the file to the finished display tree.
void TileMapLoad(benchmark::State& state) {
    MapStage stage(state.range());
    for ([[maybe_unused]] const auto iteration : state) {
        auto map = stage.load();
        // Destroying the map and the step after it stay out of the load time.
        state.PauseTiming();
        state.counters["tiles"] = map->numTiles;
        std::exchange(map, nullptr)->destroy();
        stage.runtime.step();
        state.ResumeTiming();
    }
}
BENCHMARK(TileMapLoad)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);

void TileMapFrame(benchmark::State& state) {
    MapStage stage(state.range());
    stage.load();
    stage.measure(state);
    state.counters["quads"] = static_cast<double>(stage.runtime.display.paint().quads.size());
}
BENCHMARK(TileMapFrame)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
