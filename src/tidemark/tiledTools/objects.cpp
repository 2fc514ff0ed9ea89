/*
 * Brings the special objects of a map to life: emitters for vents, whole sub maps for placed
 * objects, tints, drawing order and buttons. createObjects loads each sub map and runs the same
 * steps on it that a map needs, bodies before chains and joints, before moving its objects into
 * the outer layer. The emitters and sub maps are kept in the map, and so is the touch listener of
 * createGUI. Each button holds its own pressed state between touches.
 */
#include "tidemark/tiledTools/objects.h"

#include "brio/Root.h"
#include "tidemark/pex.h"
#include "tidemark/tiled/load.h"
#include "tidemark/tiledTools/bodies.h"

namespace tidemark::tiledTools {

using tiled::MapObject;

namespace {

constexpr float pressedScale = 0.95f;

// Without emitters it returns false and leaves emittersPaused as it was.
bool setEmittersPaused(TileMap& map, bool paused) {
    if (map.emitters.empty())
        return false;
    for (const auto& emitter : map.emitters)
        paused ? emitter->pause() : emitter->start();
    map.emittersPaused = paused;
    return true;
}

Ref<TileMap> loadSubMap(const TileMap& map, const MapObject& place) {
    const std::string path = "objects/" + place.name + ".json";
    // The place depends on the sub map's size, so it is loaded once to be measured and again to be
    // used. The sizes are read after destroy, which must leave them intact.
    const auto measured = tiled::load(map.root, path, {.files = &map.files});
    measured->destroy();
    const float halfTile = map.tileWidth / 2;
    // For a place at (320, 480), a sub map of 96 by 64 and tiles 32 wide, this gives (352, 432).
    return tiled::load(map.root, path,
                       {.x = place.position().x + measured->xMax / 2 - halfTile,
                        .y = place.position().y - measured->yMax + halfTile,
                        .files = &map.files});
}

void sendToBack(DisplayObject& child) {
    Ref<DisplayObject> standIn;
    // A child may be drawn by another object, in which case that one has to move. The spine is
    // preferred, then the ball; if neither is alive, the child itself goes.
    if (const auto* drawnBy = child.component<DrawnBy>())
        standIn = (drawnBy->spine.expired() ? drawnBy->ball : drawnBy->spine).lock();
    (standIn ? *standIn : child).toBack();
}

/// Presses or releases one button. True when the touch was a tap on it.
bool touchButton(MapObject& button, const Touch& event) {
    DisplayObject& view = *button.view;
    auto& rest = button.pressedDown;
    // A pressed button is drawn smaller, so hits are tested against the bounds it had before.
    // Otherwise a finger near its edge would slip off as it shrinks.
    const Rect bounds = rest ? rest->bounds : view.contentBounds();
    const bool isHit = bounds.contains(event.position);
    if (event.phase == Touch::Phase::began && isHit && !rest)
        rest = {bounds, {view.xScale, view.yScale}};
    if (!rest || (!isHit && event.phase != Touch::Phase::moved))
        return false;
    // Always reckoned from the resting scale, so repeated moves don't shrink it further. Sliding
    // off the button restores its size, and sliding back presses it again.
    const Point scale = rest->scale * (isHit && !event.isOver() ? pressedScale : 1);
    view.xScale = scale.x;
    view.yScale = scale.y;
    if (event.isOver())
        rest.reset();
    // A miss in any phase but moved has returned above, so a touch that is over at this point
    // ended on the button.
    return event.isOver();
}

} // namespace

void createParticles(TileMap& map) {
    engine::Display& display = map.display();
    for (MapObject* vent : map.listTypes("vent")) {
        // The vent's name picks the files: "smoke" reads pex/smoke.pex, along with the name
        // pex/smoke.png.
        const std::string stem = "pex/" + vent->name;
        const auto params = pex::load(map.files, map.root.runtime.log, stem + ".pex", stem + ".png");
        const auto picture = engine::Frame::whole(display.assets().texture(map.files, params.textureFileName));
        const auto emitter = map.emitters.emplace_back(display.make<engine::Emitter>(display, params, picture));
        emitter->setPosition(vent->center());
        vent->layer.insert(emitter);
        // The emitter takes the place of the vent's drawing and inherits its alpha, which must be
        // read before the view is removed.
        if (vent->view) {
            emitter->alpha = vent->view->alpha;
            vent->view->remove();
        }
    }
    map.emittersPaused = false;
}

bool startEmitters(TileMap& map) {
    return setEmittersPaused(map, false);
}

bool pauseEmitters(TileMap& map) {
    return setEmittersPaused(map, true);
}

void createObjects(TileMap& map) {
    for (const MapObject* place : map.listTypes("object")) {
        TileMap& subMap = *map.subMaps.emplace_back(loadSubMap(map, *place));
        createBodies(subMap);
        createChains(subMap);
        createJoints(subMap);
        createParticles(subMap);
        // Only objects and emitters move to the outer layer. Places inside a sub map are not
        // loaded in turn.
        for (const MapObject* object : subMap.listObjects())
            if (object->view)
                place->layer.insert(object->view);
        for (const auto& emitter : subMap.emitters)
            place->layer.insert(emitter);
    }
}

void tintObjects(TileMap& map) {
    for (const MapObject* object : map.listObjects())
        if (const auto tint = object->fields.get("tint").color(); tint && object->view)
            object->view->fillColor = *tint;
}

void sort(TileMap& map, std::string_view layerName) {
    const tiled::Layer* layer = map.findLayer(layerName);
    if (!layer)
        return;
    // A copy, because toBack changes the order of the layer's children during the walk.
    std::vector children(layer->children().begin(), layer->children().end());
    std::ranges::stable_sort(children, {}, [](const Ref<DisplayObject>& child) {
        // With centred anchors this is the bottom edge, then the right edge.
        return std::pair(child->y + child->contentHeight() / 2, child->x + child->contentWidth() / 2);
    });
    // The last child sent back ends up rearmost. Bottom edges 30, 20 and 10 are sent in that
    // order, so 10 lies behind and whatever stands lower on the screen covers it.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        sendToBack(**child);
}

void createGUI(TileMap& map, std::function<void(const ButtonEvent&)> listener) {
    map.enabled = true;
    // Cancelling the earlier listener keeps a second call from reporting each tap twice.
    map.buttonListener.cancel();
    map.buttonListener = map.onTouch(map.scope(), [&map, listener = std::move(listener)](const Touch& event) {
        // A disabled GUI still takes the touch, so it doesn't reach what lies beneath.
        if (!map.enabled)
            return true;
        for (MapObject* button : map.listTypes("button")) {
            if (!button->view || !button->view->isVisible)
                return false;
            // touchButton comes first, so buttons react to a press even when no listener was
            // given.
            if (touchButton(*button, event) && listener)
                listener({map, button->name});
        }
        return true;
    });
}

void centerAnchor(DisplayObject& object) {
    const Point half(object.contentWidth() / 2, object.contentHeight() / 2);
    const Point turned = engine::Transform::placed({}, object.rotation).apply(half);
    object.setAnchor(brio::centered);
    // Makes up for the new anchor, on the footing that the old one was the bottom-left corner. An
    // unturned object of 40 by 20 moves 20 right and 10 up, and so stays where it was drawn.
    object.translate(turned.x, -turned.y);
}

} // namespace tidemark::tiledTools
