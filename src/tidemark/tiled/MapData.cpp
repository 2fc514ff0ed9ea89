/*
 * Turns the JSON of a tile map into plain structs, from the map down to its sets, layers, tiles
 * and objects. The readers fetch fields through member, which makes an absent key look like null,
 * and then convert them with number, text, listOf or readId. Numbers and lists that are present
 * but unusable throw with the key's name, whereas texts, properties and ids fall back to an empty
 * value. Nothing here checks one part against another, such as a cell's id against the sets.
 */
#include "tidemark/tiled/MapData.h"

#include "brio/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tidemark::tiled {

using engine::Json;

namespace {

[[noreturn]] void malformed(std::string_view key, std::string_view complaint) {
    throw std::runtime_error(fmt::format("\"{}\" {}", key, complaint));
}

/// Null when it is absent.
const Json& member(const Json& record, const char* key) {
    // Static, because a reference to it is returned.
    static const Json absent;
    // Looking up a key in something that is no object finds nothing, so calls can be nested: a
    // tile without an objectgroup simply has no objects in it.
    const auto found = record.find(key);
    return found == record.end() ? absent : *found;
}

std::optional<double> toNumber(const Json& json) {
    if (json.is_number())
        return json.get<double>();
    return json.is_string() ? brio::toNumber(json.get_ref<const std::string&>()) : std::nullopt;
}

// Null and objects become an unset value.
Value toValue(const Json& json) {
    if (json.is_boolean())
        return Value(json.get<bool>());
    if (json.is_number())
        return Value(json.get<double>());
    if (json.is_string())
        return Value(json.get<std::string>());
    if (!json.is_array())
        return {};
    std::vector<double> numbers;
    for (const Json& each : json)
        numbers.push_back(toNumber(each).value_or(NAN));
    // One unreadable element voids the whole list: [1, 2, null] gives an unset value, not two
    // numbers.
    return std::ranges::any_of(numbers, [](double each) { return std::isnan(each); }) ? Value() : Value(numbers);
}

// The default stands in only for an absent or null field. A field that is there but unreadable
// throws even when a default is given, and an empty default makes the field compulsory.
float number(const Json& record, const char* key, std::optional<float> otherwise = 0) {
    const Json& json = member(record, key);
    const auto read = json.is_null() ? otherwise : toValue(json).number();
    if (!read)
        malformed(key, json.is_null() ? "is missing" : "is no number, or out of range");
    return *read;
}

// Compulsory unless a default is passed, the reverse of number. A tilewidth of 0 is refused as
// less than 1.
float atLeast(float least, const Json& record, const char* key, std::optional<float> otherwise = {}) {
    const float read = number(record, key, otherwise);
    if (read < least)
        malformed(key, fmt::format("is less than {}", least));
    return read;
}

std::string text(const Json& record, const char* key) {
    return toValue(member(record, key)).text().value_or("");
}

Point readPoint(const Json& record) {
    return {number(record, "x"), number(record, "y")};
}

Size readTileSize(const Json& record) {
    return {atLeast(1, record, "tilewidth"), atLeast(1, record, "tileheight")};
}

/// A list of records, which may be absent.
template <class Read>
auto listOf(const Json& record, const char* key, Read read) {
    const Json& list = member(record, key);
    // Null counts as empty, so an absent list passes and the loop below does nothing. An empty
    // object passes too, but a string, even an empty one, does not.
    if (!list.is_array() && !list.empty())
        malformed(key, "is no list");
    // The call inside decltype is never run; it only supplies the element type.
    std::vector<decltype(read(list))> result;
    for (const Json& each : list) {
        if (!each.is_object())
            malformed(key, "holds something that is no record");
        result.push_back(read(each));
    }
    return result;
}

/// Records under their tiles' local ids.
template <class Read>
auto byLocalId(const Json& records, Read read) {
    // The keys are texts, so "12" is stored under 12. A key that is no number is skipped, and
    // records that are no object give an empty map.
    std::map<int, decltype(read(records))> result;
    if (records.is_object())
        for (const auto& [key, each] : records.items())
            if (const auto id = Value(key).number())
                result[static_cast<int>(*id)] = read(each);
    return result;
}

Properties readProperties(const Json& set) {
    Properties properties;
    if (set.is_object())
        for (const auto& [name, value] : set.items())
            properties[name] = toValue(value);
    return properties;
}

/// Anything but an id is an empty cell.
GlobalId readId(const Json& json) {
    const double id = toNumber(json).value_or(0);
    // The range is checked first because converting a double that doesn't fit is undefined. The
    // flips count as part of the number: 2147483649 is 0x80000001, tile 1 flipped horizontally,
    // while 4294967296 is too large and becomes an empty cell.
    return {id >= 0 && id <= UINT32_MAX ? static_cast<std::uint32_t>(id) : 0};
}

ObjectData readObject(const Json& object) {
    // An absent gid means that this is no tile object. One that is present but unreadable still
    // makes a tile object, with id 0.
    const Json& gid = member(object, "gid");
    return {.name = text(object, "name"),
            .type = text(object, "type"),
            .position = readPoint(object),
            .size = {std::max(number(object, "width"), 0.f), std::max(number(object, "height"), 0.f)},
            .rotation = number(object, "rotation"),
            .properties = readProperties(member(object, "properties")),
            .gid = gid.is_null() ? std::nullopt : std::optional(readId(gid)),
            .ellipse = toValue(member(object, "ellipse")).isSet(),
            .polygon = listOf(object, "polygon", readPoint),
            .polyline = listOf(object, "polyline", readPoint)};
}

TileData readTile(const Json& record) {
    TileData tile{.image = text(record, "image"),
                  .collisionObjects = listOf(member(record, "objectgroup"), "objects", readObject)};
    // Reading an entry also adds its duration to the tile, so this needs the finished tile and
    // can't move into its initializer. Durations of 100, 100 and 200 give a pass of 400. An entry
    // without a tileid shows tile 0.
    tile.animation = listOf(record, "animation", [&](const Json& entry) {
        tile.animationTime += Duration(atLeast(0, entry, "duration", 0));
        return static_cast<int>(number(entry, "tileid"));
    });
    return tile;
}

TileSetData readTileSet(const Json& record) {
    TileSetData set{.firstgid = readId(member(record, "firstgid")).id(),
                    .image = text(record, "image"),
                    .properties = readProperties(member(record, "properties")),
                    .tiles = byLocalId(member(record, "tiles"), readTile),
                    .tileproperties = byLocalId(member(record, "tileproperties"), readProperties)};
    // Id 0 is what an empty cell holds, so no set may start there.
    if (set.firstgid == 0)
        malformed("firstgid", "is missing, or no id");
    // Only a record with both measures is read as a grid. For any other, the tile size, margin,
    // spacing and offset are neither read nor checked, and keep their defaults.
    if (record.contains("imagewidth") && record.contains("imageheight")) {
        set.imageSize = Size(atLeast(1, record, "imagewidth"), atLeast(1, record, "imageheight"));
        set.tileSize = readTileSize(record);
        set.margin = atLeast(0, record, "margin", 0);
        set.spacing = atLeast(0, record, "spacing", 0);
        set.tileoffset = readPoint(member(record, "tileoffset"));
    }
    return set;
}

LayerData readLayer(const Json& record) {
    LayerData layer{.type = text(record, "type"),
                    .name = text(record, "name"),
                    .properties = readProperties(member(record, "properties")),
                    .opacity = std::clamp(number(record, "opacity", 1), 0.f, 1.f),
                    .visible = !toValue(member(record, "visible")).isFalse(),
                    .objects = listOf(record, "objects", readObject),
                    .image = text(record, "image")};
    // Data in any other form, such as encoded text, leaves the cells empty. Their number isn't
    // compared with the map's width times height, so users of the cells can't count on it.
    if (const Json& cells = member(record, "data"); cells.is_array())
        std::ranges::transform(cells, std::back_inserter(layer.cells), readId);
    return layer;
}

} // namespace

MapData MapData::read(const Json& map) {
    // Checked here because listOf would take absent layers for an empty list. Absent tilesets are
    // accepted.
    if (!member(map, "layers").is_array())
        malformed("layers", "is missing, or no list");
    // Zero is allowed, and a fraction is cut off: 10.7 becomes 10.
    return {.width = static_cast<int>(atLeast(0, map, "width")),
            .height = static_cast<int>(atLeast(0, map, "height")),
            .tileSize = readTileSize(map),
            .backgroundcolor = toValue(member(map, "backgroundcolor")).color(),
            .properties = readProperties(member(map, "properties")),
            .tilesets = listOf(map, "tilesets", readTileSet),
            .layers = listOf(map, "layers", readLayer)};
}

} // namespace tidemark::tiled
