/*
 * Turns a map file or a decoded table into a built TileMap. Both entry points meet in build, which
 * creates the map, has buildLayers fill it, and removes it again if anything throws. The tile sets
 * are made before the layers, because the layers' tiles are looked up in them. The completion
 * callback runs last, when the sizes are known.
 */
#include "tidemark/tiled/load.h"

#include "brio/Root.h"
#include "brio/strings.h"
#include "tidemark/tiled/Builder.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tidemark::tiled {

using engine::Json;

namespace {

void requireJson(std::string_view path) {
    // The search ignores case and starts at the second character, and it covers the whole path,
    // not just the extension. JSON is tested first, so "lua/level.json" is accepted.
    const auto mentions = [name = brio::upper(path)](std::string_view kind) { return name.find(kind, 1) != name.npos; };
    if (mentions("JSON"))
        return;
    if (mentions("LUA"))
        throw std::runtime_error("Maps exported as scripts are not supported");
    if (mentions("TMX"))
        throw std::runtime_error("No support for TMX files");
    throw std::runtime_error(fmt::format("{}: the file is no known kind of map", path));
}

void buildLayers(TileMap& map, const Options& options) {
    engine::Display& display = map.display();
    if (map.data.backgroundcolor) {
        map.insert(map.colorLayer = display.make<Shape>(display, Size(map.xMax, map.yMax)));
        map.colorLayer->fillColor = *map.data.backgroundcolor;
    }
    Builder builder{map, options};
    // Each set keeps references to its data in the map and to the builder's budget, so both have
    // to stay in place until the layers are built.
    for (const TileSetData& set : map.data.tilesets)
        builder.tileSets.emplace_back(map, set, builder.budget);
    for (const LayerData& data : map.data.layers) {
        builder.budget.spend(10);
        // The layer joins the map before its content is built, so a render hook can already find
        // it by name, and a failure further on removes it along with the map. A layer of an
        // unknown type stays empty.
        const auto layer = map.layers.emplace_back(display.make<Layer>(display, data));
        map.insert(layer);
        if (data.type == "tilelayer")
            buildTileLayer(builder, *layer, data);
        else if (data.type == "objectgroup")
            buildObjectLayer(builder, *layer, data);
        else if (data.type == "imagelayer" && !data.image.empty())
            if (auto texture = display.assets().texture(map.files, map.path + data.image))
                layer->insert(display.make<Image>(display, engine::Frame::whole(std::move(texture))));
    }
    // Measured last, since the layers' content decides the size.
    map.reportedWidth = map.contentWidth();
    map.reportedHeight = map.contentHeight();
}

const engine::Files& filesOf(const brio::Root& root, const Options& options) {
    return options.files ? *options.files : root.runtime.files;
}

/// `source` names the map in an error.
Ref<TileMap> build(brio::Root& root, const Json& table, std::string_view source, std::string folder,
                   const Options& options) {
    // Declared outside the try block so that the handler can reach a half-built map. It is still
    // null when reading the data has failed.
    Ref<TileMap> map;
    try {
        map = root.display.cache.make<TileMap>(root, filesOf(root, options), std::move(folder), MapData::read(table));
        buildLayers(*map, options);
    } catch (const std::exception& error) {
        if (map)
            map->remove();
        // This error keeps its type, so a caller can tell it apart. Others become a runtime_error
        // with the source in front of their text.
        if (dynamic_cast<const NoSheetData*>(&error))
            throw;
        throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
    }
    // Outside the try block, so an exception from the callback reaches the caller unchanged and
    // the map stays.
    if (options.onComplete)
        options.onComplete(true, *map);
    return map;
}

} // namespace

Ref<TileMap> load(brio::Root& root, std::string_view path, const Options& options) {
    requireJson(path);
    const engine::Files& files = filesOf(root, options);
    if (!files.exists(path))
        throw std::runtime_error(fmt::format("{} not found", path));
    // The folder keeps its slash, as file names are appended to it directly: "maps/level.json"
    // gives "maps/". Without a slash npos + 1 wraps to 0 and the folder is empty.
    return build(root, engine::readJson(files, path), path, std::string(path.substr(0, path.rfind('/') + 1)), options);
}

Ref<TileMap> loadTable(brio::Root& root, const Json& table, const Options& options) {
    // The folder is used as it stands, so it needs its own slash at the end. A missing or non-text
    // member means an empty folder.
    const auto folder = table.find("path");
    return build(root, table, "A map", folder != table.end() && folder->is_string() ? folder->get<std::string>() : "",
                 options);
}

} // namespace tidemark::tiled
