#pragma once

#include "engine/display/ImageSheet.h"
#include "tidemark/tiled/Budget.h"
#include "tidemark/tiled/TileMap.h"

namespace tidemark::tiled {

/// A packed sheet whose table has none of the known forms.
struct NoSheetData : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The pictures of one tile set, by local id, which counts from 0.
class TileSet {
public:
    TileSet(const TileMap& map, const TileSetData& data, Budget& budget);

    const TileSetData& data() const { return data_; }
    bool isGrid() const { return data_.imageSize.has_value(); }
    /// Nothing when the tile is not one of this set's.
    std::optional<int> localId(GlobalId gid) const;
    /// Empty for a tile that has no record, or no properties.
    const TileData& tile(int local) const;
    const Properties& properties(int local) const;
    /// Of a tile in a collection.
    const std::string& imageName(int local) const { return images_[static_cast<std::size_t>(local)]; }

    /// An image, or a playing sprite. None when the picture is missing, which is reported once.
    Ref<Image> makeTile(int local);
    const std::vector<Point>& outline(int local, int coarseness);

private:
    void cutGrid();
    void collectImages();
    void openPackedSheet(const std::string& sheetName);
    std::string inImageFolder(std::string_view image) const;
    std::shared_ptr<engine::Texture> texture(const std::string& name) const;
    const engine::Frame& frame(int local);

    const TileMap& map_;
    const TileSetData& data_;
    Budget& budget_;
    int count_ = 0;
    std::shared_ptr<const engine::ImageSheet> sheet_;
    std::vector<std::string> images_;
    /// The pictures that aren't in the sheet.
    std::map<int, engine::Frame> singles_;
    std::map<std::pair<int, int>, std::vector<Point>> outlines_;
};

/// The points of a collision object that make a shape: from the second on, eight at most, moved by `offset`.
std::vector<Point> collisionShape(const std::vector<Point>& points, Point offset);

} // namespace tidemark::tiled
