#pragma once

#include "tidemark/tiled/TileSet.h"
#include "tidemark/tiled/load.h"

namespace tidemark::tiled {

/// What the layers of one load share.
struct Builder {
    TileMap& map;
    const Options& options;
    Budget budget;
    std::vector<TileSet> tileSets;

    Point offset() const { return {options.x, options.y}; }
    /// From the editor's space, which starts at the top-left corner, to the centred map.
    Point centring() const { return {-map.xMax / 2, -map.yMax / 2}; }

    /// Calls `draw` with every set that has the tile, and its local id there.
    template <class Draw>
    void forEachSetWith(GlobalId gid, Draw draw) {
        budget.spend(static_cast<double>(tileSets.size()) / 256);
        for (TileSet& set : tileSets)
            if (const auto local = set.localId(gid))
                draw(set, *local);
    }
    /// Pays for a copy of some properties, or of a layer's physics settings.
    void spendOn(const Properties& properties) {
        for (const auto& [name, value] : properties)
            budget.spend(0.5 + static_cast<double>(name.size() + value.bytes()) / 256);
    }
    void spendOn(const PhysicsData& physics) {
        budget.spend(1 + static_cast<double>(physics.shape.size() + physics.chain.size()) / 32);
    }
};

void buildTileLayer(Builder& builder, Layer& layer, const LayerData& data);
void buildObjectLayer(Builder& builder, Layer& layer, const LayerData& data);

} // namespace tidemark::tiled
