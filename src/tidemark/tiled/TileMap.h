#pragma once

#include "engine/display/Emitter.h"
#include "engine/files/Files.h"
#include "tidemark/tiled/Piece.h"

#include <deque>

namespace brio {
class Root;
}

namespace tidemark::tiled {

/// One layer of a map, with its properties sorted by their markers.
class Layer : public Group {
public:
    Layer(engine::Display& display, const LayerData& data);

    PhysicsData physicsData;
    Properties objectProperties;
    Properties tileProperties;
    /// The properties without a marker.
    Properties fields;

    /// In the order they were drawn.
    std::deque<Tile> tiles;
    /// One for each record, in order.
    std::deque<MapObject> objects;
    /// Where several tile sets draw one tile object, all but the last.
    std::deque<Piece> covered;
};

/// A loaded map, whose origin is its centre. The tiles and objects that it lists last as long as it does.
class TileMap : public Group {
public:
    TileMap(brio::Root& root, engine::Files files, std::string path, MapData data);

    brio::Root& root;
    /// Where the files that the map names are, and its own folder among them.
    const engine::Files files;
    const std::string path;
    const MapData data;
    const float tileWidth;
    const float tileHeight;
    /// The designed size.
    const float xMax;
    const float yMax;
    /// The size of what was built.
    float reportedWidth = 0;
    float reportedHeight = 0;
    int numTiles = 0;
    Ref<Shape> colorLayer;
    std::vector<Ref<Layer>> layers;

    Layer* findLayer(std::string_view layerName) const;
    MapObject* findObject(std::string_view objectName) const;
    std::vector<MapObject*> listObjects(std::optional<std::string_view> objectName = {}) const;
    std::vector<MapObject*> listLayerObjects(std::string_view layerName) const;
    /// The objects whose type contains the text.
    std::vector<MapObject*> listTypes(std::string_view text = {}) const;
    std::vector<Tile*> listTiles(std::optional<std::string_view> type = {}) const;
    void destroy() { remove(); }

    // What the caller tells the map tools.
    bool touchScrollEnabled = false;
    bool scrollX = false;
    bool scrollY = false;
    int shakeFrames = 0;
    float defaultX = 0;
    float defaultY = 0;
    /// Whether the buttons respond.
    bool enabled = false;

    // What the map tools keep.
    /// From the map to the finger, while it is dragged.
    std::optional<Point> dragOffset;
    Point shakeOffset;
    std::vector<Ref<engine::Emitter>> emitters;
    bool emittersPaused = false;
    /// Removed with this map.
    std::vector<Ref<TileMap>> subMaps;
    Handle buttonListener;

protected:
    void onRemove() override;

private:
    std::vector<MapObject*> objectsWhere(const std::function<bool(const MapObject&)>& wanted) const;
};

} // namespace tidemark::tiled
