#pragma once

#include "engine/physics/Joint.h"
#include "tidemark/tiled/MapData.h"
#include "tidemark/tiled/PhysicsData.h"

namespace tidemark::tiled {

class Layer;

/// Sets the property of that name that a display object, or its body, has of its own. Other names change nothing.
void assign(DisplayObject& object, std::string_view name, const Value& value);

/// What a tile and an object have in common.
struct Piece {
    /// None for an object that isn't drawn.
    Ref<DisplayObject> view;
    Properties fields;
    /// A tile has them only in a layer whose physics are enabled.
    std::unique_ptr<PhysicsData> physicsData;
    /// Properties that wait for the body.
    Properties objectProperties;

    /// Keeps properties as fields, and assigns them to the view.
    void set(const Properties& properties);
    bool hasPhysics() const { return physicsData && physicsData->enabled; }
    engine::Body* body() const { return view ? view->component<engine::Body>() : nullptr; }
};

using Tile = Piece;

/// An object of an object layer, drawn or not.
struct MapObject : Piece {
    MapObject(const ObjectData& record, Layer& layer) : record(record), layer(layer) {}

    const ObjectData& record;
    Layer& layer;
    /// The record's, unless a property or a hook's object says otherwise.
    std::string name;
    std::string type;
    /// Where an object that isn't drawn stands.
    Point recordPosition;
    /// The view is in its place already.
    bool isCustom = false;

    // What a hook needs in order to draw it.
    Size tileSize;
    bool flipX = false;
    bool flipY = false;
    std::string image;

    /// A button's or a text's.
    Ref<Shape> hit;
    Ref<DisplayObject> label;
    engine::Joint joint;

    /// A button as it was before it was pressed down.
    struct Rest {
        Rect bounds;
        Point scale;
    };
    std::optional<Rest> pressedDown;

    /// Takes the name and the type that are among the fields.
    void adoptNames();
    Point position() const { return view ? view->position() : recordPosition; }
    /// Of an object that is anchored at its top-left corner, as rectangles are.
    Point center() const;
};

} // namespace tidemark::tiled
