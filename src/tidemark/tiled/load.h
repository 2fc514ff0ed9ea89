#pragma once

#include "tidemark/tiled/TileMap.h"

/// Tile maps in the JSON format of the Tiled map editor. See docs/tile-maps.md.
namespace tidemark::tiled {

struct Options {
    /// Added to the position of every tile and object.
    float x = 0;
    float y = 0;
    /// The first and the last row and column that tile layers draw, counted from 1.
    int chunkTop = 1;
    int chunkLeft = 1;
    std::optional<int> chunkHeight;
    std::optional<int> chunkWidth;
    /// May make the view of an object that the loader doesn't draw.
    std::function<Ref<DisplayObject>(MapObject&)> onCustomRender;
    std::function<void(bool loaded, TileMap&)> onComplete;
    /// In place of the game's own folders.
    const engine::Files* files = nullptr;
};

/// Builds the map in a resource, at the front of the stage. Throws, and leaves nothing behind, when the file is
/// missing, of another kind or malformed.
Ref<TileMap> load(brio::Root& root, std::string_view path, const Options& options = {});
/// The same for a map that is decoded already. Its member `path` is its folder.
Ref<TileMap> loadTable(brio::Root& root, const engine::Json& table, const Options& options = {});

} // namespace tidemark::tiled
