#pragma once

#include "tidemark/tiled/TileMap.h"

/// Moving a map under the screen.
namespace tidemark::tiledTools {

using namespace vocabulary;
using tiled::TileMap;

/// Keeps the screen within the map, and centres a map that is smaller or has the property `noScroll`. A margin shifts
/// the limits to the right and down. False for a map that has been removed.
bool boundsCheck(TileMap& map, float margin = 0);

/// A touch handler for the map, which drags it while `touchScrollEnabled` is set. It takes every touch.
bool touch(TileMap& map, const Touch& event);

struct FollowOptions {
    /// From the edges of the content area.
    std::optional<float> margin;
    Point offset;
    /// Each call covers one part in this many of the way.
    float smoothing = 4;
};

/// Moves the map, along `scrollX` and `scrollY`, towards having the target within the margins.
void follow(TileMap& map, const DisplayObject& target, const FollowOptions& options = {});
void snap(TileMap& map, const DisplayObject& target);
void center(TileMap& map, const DisplayObject* target = nullptr);
/// Zooms, keeping the target where it is on the screen.
void pointScale(TileMap& map, float scale, const DisplayObject& target);
/// One frame of the map's `shakeFrames`.
void shake(TileMap& map, int amplitude = 128);

/// Places a backdrop by the map's position.
void parallaxUpdate(TileMap& parallax, const TileMap& map);
/// Where that backdrop is when the map is at its `defaultX` and `defaultY`.
Point parallaxFind(const TileMap& parallax, const TileMap& map);

} // namespace tidemark::tiledTools
