/*
 * Builds the images of one tile layer. buildTileLayer walks the chosen chunk of cells row by row
 * and passes each filled cell to drawTile, through the tile sets that forEachSetWith reports for
 * it. drawTile makes the image, puts it in the layer, records a Tile for it and sets its place and
 * scale. Where the layer enables physics, notePhysics gives the tile its own record.
 */
#include "tidemark/tiled/Builder.h"

namespace tidemark::tiled {

namespace {

void notePhysics(Builder& builder, Tile& tile, const Layer& layer, const TileData& record) {
    builder.spendOn(layer.physicsData);
    tile.physicsData = std::make_unique<PhysicsData>(layer.physicsData);
    if (const Value& shape = tile.fields.get("shape"); shape.isSet()) {
        tile.physicsData->shape = shape.points();
        return;
    }
    // Each polyline overwrites the shape of the one before, so the last one counts.
    for (const ObjectData& object : record.collisionObjects)
        if (!object.polyline.empty())
            tile.physicsData->shape = collisionShape(object.polyline, object.position + builder.offset());
}

/// `corner` is the cell's bottom-left one, in the editor's space.
void drawTile(Builder& builder, Layer& layer, TileSet& set, int local, Point scale, Point corner) {
    builder.spendOn(set.properties(local));
    builder.spendOn(layer.tileProperties);
    const Ref<Image> image = set.makeTile(local);
    if (!image)
        return;
    layer.insert(image);
    TileMap& map = builder.map;
    ++map.numTiles;

    Tile& tile = layer.tiles.emplace_back(Tile{image});
    image->setPosition(corner + set.data().tileoffset + builder.offset());
    // The set's properties go in before notePhysics, which looks for a shape among the tile's
    // fields.
    tile.set(set.properties(local));
    if (layer.physicsData.enabled)
        notePhysics(builder, tile, layer, set.tile(local));
    image->xScale = scale.x;
    image->yScale = scale.y;
    tile.set(layer.tileProperties);
    image->setPosition(image->position() + Point(map.tileWidth / 2, -map.tileHeight / 2) + builder.centring());
}

} // namespace

void buildTileLayer(Builder& builder, Layer& layer, const LayerData& data) {
    const MapData& map = builder.map.data;
    const Options& options = builder.options;
    const auto width = static_cast<std::size_t>(map.width);
    // The chunk's height and width are the last row and column, not counts: chunkTop 3 with
    // chunkHeight 5 builds rows 3 to 5.
    const int lastRow = std::min(options.chunkHeight.value_or(map.height), map.height);
    const int lastColumn = std::min(options.chunkWidth.value_or(map.width), map.width);
    for (int row = std::max(options.chunkTop, 1); row <= lastRow && lastColumn > 0; ++row)
        for (int column = std::max(options.chunkLeft, 1); column <= lastColumn; ++column) {
            // Rows and columns count from 1. In a map 10 wide, row 3, column 4 is cell 2 * 10 + 3
            // = 23.
            const std::size_t cell = static_cast<std::size_t>(row - 1) * width + static_cast<std::size_t>(column - 1);
            // Indices only rise during the walk, so once one is past the data, all later ones are
            // too.
            if (cell >= data.cells.size())
                return;
            const GlobalId gid = data.cells[cell];
            const Point corner((column - 1.0) * map.tileSize.width, 1.0 * row * map.tileSize.height);
            if (gid.id() != 0)
                builder.forEachSetWith(
                    gid, [&](TileSet& set, int local) { drawTile(builder, layer, set, local, gid.scale(), corner); });
        }
}

} // namespace tidemark::tiled
