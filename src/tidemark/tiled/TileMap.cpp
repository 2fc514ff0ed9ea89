/*
 * Sets up layers and maps from decoded data and answers searches for their tiles and objects. A
 * layer sorts its properties once, when it is made, into the groups that the builders read later.
 * The searches walk the layers in order and return pointers into their deques, which stay valid
 * while more pieces are appended at the end.
 */
#include "tidemark/tiled/TileMap.h"

#include "brio/Root.h"

namespace tidemark::tiled {

Layer::Layer(engine::Display& display, const LayerData& data) : Group(display) {
    name = data.name;
    for (const auto& [property, value] : data.properties) {
        switch (const MarkedName marked(property); marked.marker) {
            using enum MarkedName::Marker;
        case physics:
            physicsData.set(marked.key, value);
            break;
        case collision:
            physicsData.setFilter(marked.key, value);
            break;
        case objects:
            objectProperties[marked.key] = value;
            break;
        case tiles:
            tileProperties[marked.key] = value;
            break;
        case none:
            fields[marked.key] = value;
            assign(*this, marked.key, value);
        }
    }
    // These come after the properties, so the layer's own opacity and visibility win over
    // properties named "alpha" and "isVisible".
    alpha = data.opacity;
    isVisible = data.visible;
}

// The sizes are computed from the member `data`, since the parameter has been moved from by then.
// That works because `data` is declared before them. Ten columns of tiles 32 wide give an xMax of
// 320.
TileMap::TileMap(brio::Root& root, engine::Files files, std::string path, MapData mapData)
    : Group(root.display.cache), root(root), files(std::move(files)), path(std::move(path)), data(std::move(mapData)),
      tileWidth(data.tileSize.width), tileHeight(data.tileSize.height),
      xMax(static_cast<float>(data.width) * tileWidth), yMax(static_cast<float>(data.height) * tileHeight) {}

Layer* TileMap::findLayer(std::string_view layerName) const {
    // The first layer wins where several share a name.
    const auto found = std::ranges::find(layers, layerName, &Layer::name);
    return found == layers.end() ? nullptr : found->get();
}

MapObject* TileMap::findObject(std::string_view objectName) const {
    // Collects all the matches and takes the first in layer order.
    const auto named = listObjects(objectName);
    return named.empty() ? nullptr : named.front();
}

std::vector<MapObject*> TileMap::listObjects(std::optional<std::string_view> objectName) const {
    return objectsWhere([&](const MapObject& object) { return !objectName || object.name == *objectName; });
}

std::vector<MapObject*> TileMap::listLayerObjects(std::string_view layerName) const {
    return objectsWhere([&](const MapObject& object) { return object.layer.name == layerName; });
}

std::vector<MapObject*> TileMap::listTypes(std::string_view text) const {
    // An empty text is found in any type, so the default argument lists every object.
    return objectsWhere([&](const MapObject& object) { return object.type.find(text) != text.npos; });
}

// Compares the field "type". A tile without it is listed only when no type is asked for.
std::vector<Tile*> TileMap::listTiles(std::optional<std::string_view> type) const {
    std::vector<Tile*> found;
    for (const auto& layer : layers)
        for (Tile& tile : layer->tiles)
            if (!type || tile.fields.get("type").text() == *type)
                found.push_back(&tile);
    return found;
}

std::vector<MapObject*> TileMap::objectsWhere(const std::function<bool(const MapObject&)>& wanted) const {
    std::vector<MapObject*> found;
    for (const auto& layer : layers)
        for (MapObject& object : layer->objects)
            if (wanted(object))
                found.push_back(&object);
    return found;
}

void TileMap::onRemove() {
    // Sub-maps are kept in a list of their own, so they are removed explicitly here before the
    // base class does its part.
    for (const auto& subMap : subMaps)
        subMap->remove();
    Group::onRemove();
}

} // namespace tidemark::tiled
