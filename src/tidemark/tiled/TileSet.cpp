/*
 * Makes frames, sprites, images and outlines for the tiles of one tile set. The constructor either
 * cuts a grid out of one image or collects separate pictures, which may be packed in a sheet. Both
 * ways settle the number of tiles, on which localId bases its answer, and the other methods expect
 * ids that it has accepted. Pictures outside the sheet and traced outlines are made on first
 * request and kept, and the larger pieces of work are charged to a budget shared with the caller.
 */
#include "tidemark/tiled/TileSet.h"

#include "brio/Root.h"
#include "engine/display/Texture.h"
#include "engine/display/outline.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tidemark::tiled {

using engine::Frame;
using engine::FrameTable;
using engine::Json;

namespace {

std::string fileName(std::string_view path) {
    // Without a separator the search gives npos, and adding 1 wraps to 0, which keeps the whole
    // path.
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

template <class T>
const T& entryOrEmpty(const std::map<int, T>& entries, int local) {
    // One empty record for each type, so that a reference can be returned for an id without an
    // entry.
    static const T empty;
    const auto found = entries.find(local);
    return found == entries.end() ? empty : found->second;
}

} // namespace

TileSet::TileSet(const TileMap& map, const TileSetData& data, Budget& budget)
    : map_(map), data_(data), budget_(budget) {
    if (isGrid())
        cutGrid();
    else
        collectImages();
}

void TileSet::cutGrid() {
    const Size tile = data_.tileSize;
    const auto wholeTiles = [&](float image, float side) {
        // The last tile has no gap after it, so one spacing is added before dividing. An image 100
        // wide with a margin of 2, a spacing of 2 and tiles of 30 gives 100 / 32, so 3 columns. An
        // image smaller than its margin gives 0 rather than a negative count.
        return std::max(static_cast<int>((image - data_.margin + data_.spacing) / (side + data_.spacing)), 0);
    };
    const int columns = wholeTiles(data_.imageSize->width, tile.width);
    const int rows = wholeTiles(data_.imageSize->height, tile.height);
    // Multiplied as doubles, and charged before any frame is made.
    budget_.spend(static_cast<double>(columns) * rows);
    count_ = columns * rows;

    FrameTable table{.sheetContentSize = data_.imageSize};
    // Ids run row by row. With 3 columns, id 4 is in row 1 and column 1; with the margin, spacing
    // and tile width above, its left edge is at 2 + 32 = 34. Without columns the loop doesn't run,
    // so nothing is divided by zero.
    for (int i = 0; i < count_; ++i) {
        const int row = i / columns;
        const Point corner(data_.margin + static_cast<float>(i % columns) * (tile.width + data_.spacing),
                           data_.margin + static_cast<float>(row) * (tile.height + data_.spacing));
        table.frames.push_back({.textureRect = Rect::at(corner, tile), .sourceSize = tile});
    }
    sheet_ = std::make_shared<engine::ImageSheet>(texture(inImageFolder(data_.image)), table);
}

void TileSet::collectImages() {
    const auto sheetName = data_.properties.get("spriteSheet").text();
    // Counting stops at the first id without a record: with records 0, 1 and 3 the set has two
    // tiles. Each id below the count gets one entry in images_, which imageName indexes directly.
    for (; data_.tiles.contains(count_); ++count_)
        images_.push_back(sheetName ? fileName(tile(count_).image) : inImageFolder(tile(count_).image));
    if (sheetName)
        openPackedSheet(*sheetName);
}

void TileSet::openPackedSheet(const std::string& sheetName) {
    std::string module = sheetName;
    // Dots become folders for the table but not for the picture: "art.trees" reads
    // art/trees.frames.json and art.trees.png.
    std::ranges::replace(module, '.', '/');
    const Json file = engine::readJson(map_.files, map_.path + module + ".frames.json");
    const char* const sheetKey = file.contains("sheetData") ? "sheetData" : "sheet";
    FrameTable table;
    if (file.contains(sheetKey)) {
        table = FrameTable::parse({{"sheet", file[sheetKey]}, {"frameIndex", Json::object()}});
    } else if (file.contains("frames")) {
        table = FrameTable::parse(file);
        const auto width = data_.properties.get("sheetContentWidth").number();
        const auto height = data_.properties.get("sheetContentHeight").number();
        // Comparing an absent number gives false, so the size is replaced only when both are given
        // and at least 1.
        if (width >= 1 && height >= 1)
            table.sheetContentSize = Size(*width, *height);
    } else {
        throw NoSheetData("Unabled to locate spritesheet data for: " + sheetName);
    }
    budget_.spend(static_cast<double>(table.frames.size()));
    sheet_ = std::make_shared<engine::ImageSheet>(texture(map_.path + sheetName + ".png"), table);
}

std::string TileSet::inImageFolder(std::string_view image) const {
    const auto subDir = data_.properties.get("subDir").text();
    // Folders in the image's own path are dropped: "../art/oak.png" with the subDir "trees"
    // becomes trees/oak.png in the map's folder.
    return map_.path + (subDir ? *subDir + "/" : "") + fileName(image);
}

std::shared_ptr<engine::Texture> TileSet::texture(const std::string& name) const {
    return map_.display().assets().texture(map_.files, name);
}

std::optional<int> TileSet::localId(GlobalId gid) const {
    // With a firstgid of 101 and 50 tiles, 120 becomes 19, while 151 becomes 50 and belongs to
    // another set.
    const int local = gid.id() - data_.firstgid;
    return local >= 0 && local < count_ ? std::optional(local) : std::nullopt;
}

const TileData& TileSet::tile(int local) const {
    return entryOrEmpty(data_.tiles, local);
}

const Properties& TileSet::properties(int local) const {
    return entryOrEmpty(data_.tileproperties, local);
}

const Frame& TileSet::frame(int local) {
    if (sheet_ && local < sheet_->frameCount())
        return sheet_->frame(local + 1);
    // The empty entry is made before the picture is looked for, so a missing frame is logged once
    // and stays empty afterwards. The map's entries don't move, which keeps returned references
    // valid.
    const auto [single, isNew] = singles_.try_emplace(local);
    if (isNew && sheet_)
        map_.root.runtime.log.fault(fmt::format("The packed sheet has no frame for {}", imageName(local)));
    else if (isNew)
        single->second = Frame::whole(texture(imageName(local)));
    return single->second;
}

Ref<Image> TileSet::makeTile(int local) {
    const TileData& record = tile(local);
    budget_.spend(1 + static_cast<double>(record.animation.size() + record.collisionObjects.size()) / 16);
    if (!frame(local).texture)
        return nullptr;
    engine::Sequence imported;
    // Animation frames are indices into the grid's sheet. A collection therefore shows a still
    // image, and ids outside the grid are skipped.
    for (const int id : record.animation)
        if (isGrid() && id >= 0 && id < count_)
            imported.frames.push_back(id + 1);
    engine::Display& display = map_.display();
    if (imported.frames.empty())
        return display.make<Image>(display, frame(local));
    imported.name = "imported";
    imported.time = record.animationTime;
    const auto sprite = display.make<Sprite>(display, sheet_, std::vector{std::move(imported)});
    sprite->play();
    return sprite;
}

const std::vector<Point>& TileSet::outline(int local, int coarseness) {
    // The coarseness is part of the key, as objects of different sizes trace the same tile
    // differently. A tile without a picture keeps an empty outline.
    const auto [traced, isNew] = outlines_.try_emplace({local, coarseness});
    if (const Frame& picture = frame(local); isNew && picture.texture) {
        // Tracing decodes the whole texture.
        budget_.spend(static_cast<double>(picture.texture->bytes()) / 4096);
        traced->second = engine::traceOutline(picture, static_cast<float>(coarseness));
    }
    return traced->second;
}

std::vector<Point> collisionShape(const std::vector<Point>& points, Point offset) {
    constexpr std::size_t mostCorners = 8;
    std::vector<Point> shape;
    // Starting from the second point costs a closed outline nothing: A, B, C, A gives B, C, A.
    for (std::size_t i = 1; i < points.size() && i <= mostCorners; ++i)
        shape.push_back(points[i] + offset);
    return shape;
}

} // namespace tidemark::tiled
