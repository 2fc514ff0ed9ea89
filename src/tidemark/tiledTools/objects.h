#pragma once

#include "tidemark/tiled/TileMap.h"

/// What a map's objects can stand for, apart from physics.
namespace tidemark::tiledTools {

using namespace vocabulary;
using tiled::TileMap;

/// Replaces each object of the type "vent" by an emitter from "pex/NAME.pex". Throws when there is no such file.
void createParticles(TileMap& map);
/// False when the map has no emitters.
bool startEmitters(TileMap& map);
bool pauseEmitters(TileMap& map);

/// Loads "objects/NAME.json" at each object of the type "object", with its physics and vents, and moves what that
/// holds into the object's layer. Throws like `tiled::load`.
void createObjects(TileMap& map);

void tintObjects(TileMap& map);

/// Attached to a child of a layer that is drawn by another object, which `sort` then moves in its place.
struct DrawnBy : engine::Component {
    /// The group of a skeletal animation.
    std::weak_ptr<DisplayObject> spine;
    std::weak_ptr<DisplayObject> ball;
};

/// Orders a layer by depth: the lower on the screen, the further in front.
void sort(TileMap& map, std::string_view layerName);

struct ButtonEvent {
    static constexpr std::string_view action = "pressed";

    TileMap& target;
    std::string name;
};

/// Makes the objects of the type "button" respond while the map is `enabled`. It replaces an earlier listener.
void createGUI(TileMap& map, std::function<void(const ButtonEvent&)> listener = {});

/// Moves an anchor at the bottom left to the centre.
void centerAnchor(DisplayObject& object);

} // namespace tidemark::tiledTools
