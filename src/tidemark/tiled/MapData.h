#pragma once

#include "engine/files/Json.h"
#include "tidemark/tiled/Properties.h"

#include <cstdint>

namespace tidemark::tiled {

/// A tile's number among all the sets of a map, with its flips in the top bits.
struct GlobalId {
    std::uint32_t bits = 0;

    int id() const { return static_cast<int>(bits & 0x1fffffff); }
    /// -1 where it is flipped, otherwise 1.
    Point scale() const { return {bits & 0x80000000 ? -1.f : 1.f, bits & 0x40000000 ? -1.f : 1.f}; }
};

struct ObjectData {
    std::string name;
    std::string type;
    /// The top-left corner; a tile object's bottom-left.
    Point position;
    Size size;
    float rotation = 0;
    Properties properties;
    std::optional<GlobalId> gid;
    bool ellipse = false;
    std::vector<Point> polygon;
    std::vector<Point> polyline;
};

struct TileData {
    std::string image;
    /// Local ids, and the time for one pass.
    std::vector<int> animation;
    Duration animationTime{};
    std::vector<ObjectData> collisionObjects;
};

struct TileSetData {
    int firstgid = 1;
    std::string image;
    /// Only a grid has one; any other set is a collection of images.
    std::optional<Size> imageSize;
    Size tileSize;
    float margin = 0;
    float spacing = 0;
    Point tileoffset;
    Properties properties;
    /// By local id, which counts from 0.
    std::map<int, TileData> tiles;
    std::map<int, Properties> tileproperties;
};

struct LayerData {
    std::string type;
    std::string name;
    Properties properties;
    float opacity = 1;
    bool visible = true;
    /// Row by row.
    std::vector<GlobalId> cells;
    std::vector<ObjectData> objects;
    std::string image;
};

/// A map as its file has it.
struct MapData {
    /// In cells.
    int width = 0;
    int height = 0;
    Size tileSize;
    std::optional<Color> backgroundcolor;
    Properties properties;
    std::vector<TileSetData> tilesets;
    std::vector<LayerData> layers;

    /// Throws `std::runtime_error` with the cause when the map is malformed.
    static MapData read(const engine::Json& map);
};

} // namespace tidemark::tiled
