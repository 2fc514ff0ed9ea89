#pragma once

#include "tidemark/tiled/TileMap.h"

/// Physics for a map: bodies first, then chains and joints. Whatever can't be made is reported and skipped.
namespace tidemark::tiledTools {

using tiled::TileMap;

/// For every tile and object whose physics are enabled. A filter replaces the map's own.
void createBodies(TileMap& map, std::optional<engine::CollisionFilter> filter = {});
/// Links the objects that are named like an object of the type "chain", between two anchors.
void createChains(TileMap& map);
/// For the objects of the types "pivot", "weld", "link", "distance" and "rope". Welds, distances and ropes come a
/// step later.
void createJoints(TileMap& map);

} // namespace tidemark::tiledTools
