/*
 * Moves a map under a fixed screen, and works out where a backdrop belongs. The map's position
 * stands for its centre, which is why limits are reckoned with half its length. touch and follow
 * propose a new position and then let boundsCheck pull it back, while center, pointScale and shake
 * leave the map where they put it. Dragging and shaking keep their state in the map between calls.
 */
#include "tidemark/tiledTools/camera.h"

#include "brio/Root.h"

namespace tidemark::tiledTools {

namespace {

constexpr int longestShake = 100;

Point contentCenter(const TileMap& map) {
    return Rect::at({}, map.display().contentSize()).center();
}

/// One axis of `boundsCheck`, for a screen that reaches from `first` to `last`.
float bounded(float position, float length, float first, float last, float margin) {
    // A map shorter than the screen is centred, and the margin is ignored.
    if (length < last - first)
        return (first + last) / 2;
    // A map 1000 long on a screen from 0 to 320 may have its centre between -180 and 500. At 500
    // its near edge lies exactly at 0.
    return std::min(std::max(position, last + margin - length / 2), first + margin + length / 2);
}

/// How far a point must move to lie within the margins.
float intoMargins(float point, float margin, float length) {
    // With margin 100 and length 320, a point at 300 gives -80, one at 50 gives 50, and one at 150
    // gives 0.
    if (point > length - margin)
        return length - margin - point;
    return std::max(margin - point, 0.f);
}

// Turns the map's progress into the same share of the backdrop. With xMax 1000, content width 320
// and scale 1, x = 500 gives 660 / 1320, or half; a backdrop 400 wide is then put at 200.
Point parallaxAt(const TileMap& parallax, const TileMap& map, Point position) {
    const Size content = map.display().contentSize();
    const Point from = position + contentCenter(map);
    return {from.x / (map.xMax + content.width) * map.xScale * parallax.xMax,
            from.y / (map.yMax + content.height) * map.yScale * parallax.yMax};
}

} // namespace

bool boundsCheck(TileMap& map, float margin) {
    if (map.isRemoved())
        return false;
    const Rect& screen = map.display().screen();
    if (map.data.properties.get("noScroll").isSet())
        map.setPosition(contentCenter(map));
    else
        map.setPosition(bounded(map.x, map.xMax * map.xScale, screen.left, screen.right, margin),
                        bounded(map.y, map.yMax * map.yScale, screen.top, screen.bottom, margin));
    return true;
}

bool touch(TileMap& map, const Touch& event) {
    if (map.touchScrollEnabled) {
        if (event.phase == Touch::Phase::began) {
            map.setStageFocus(event.id);
            // Remembering where the map was gripped keeps it from jumping to the finger.
            map.dragOffset = event.position - map.position();
        } else if (event.isOver()) {
            map.removeStageFocus();
            map.dragOffset.reset();
        } else if (map.dragOffset) {
            // A move without a grip is ignored.
            map.setPosition(event.position - *map.dragOffset);
        }
    }
    boundsCheck(map);
    return true;
}

void follow(TileMap& map, const DisplayObject& target, const FollowOptions& options) {
    const Size content = map.display().contentSize();
    const Rect& screen = map.display().screen();
    const Point point = target.localToContent({}) + options.offset;
    const float across = options.margin.value_or(content.width / 2.25f);
    const float down = options.margin.value_or(content.height / 2.25f) * screen.height() / screen.width();
    const Point way(map.scrollX ? intoMargins(point.x, across, content.width) : 0,
                    map.scrollY ? intoMargins(point.y, down, content.height) : 0);
    // At smoothing 4 a way of 80 is covered in steps of 20, then 15, and so on. Smoothing must not
    // be 0.
    map.setPosition(map.position() + way * (1 / options.smoothing));
    boundsCheck(map);
}

void snap(TileMap& map, const DisplayObject& target) {
    // Smoothing 1 goes the whole way at once, but only to the edge of the margins, and still
    // within the map's bounds.
    follow(map, target, {.smoothing = 1});
}

void center(TileMap& map, const DisplayObject* target) {
    map.setPosition(contentCenter(map));
    if (!target || !target->localBounds())
        return;
    // The target is measured with the map centred, so the line above has to come first. At scale
    // 1, a target seen at 200 with the centre at 160 sends the map to 120.
    const Point mirrored = contentCenter(map) * 2 - target->contentBounds().center();
    map.setPosition(mirrored.x * map.xScale, mirrored.y * map.yScale);
}

void pointScale(TileMap& map, float scale, const DisplayObject& target) {
    const Point before = target.localToContent({});
    map.setScale(scale);
    // The target is measured again after scaling, and the map moves back by the difference.
    map.setPosition(map.position() + before - target.localToContent({}));
}

void shake(TileMap& map, int amplitude) {
    map.shakeFrames = std::min(map.shakeFrames, longestShake);
    if (map.shakeFrames <= 0)
        return;
    const auto draw = [&] {
        // The strength fades with the frames left: a draw of 128 from amplitude 128 gives 64,
        // which at frame 51 becomes 32.64.
        return (map.root.random.between(1, amplitude) - amplitude / 2.0) * map.shakeFrames / longestShake;
    };
    const bool outwards = map.shakeFrames % 2 == 1;
    // An odd frame moves the map by a new offset, and the even frame after it takes the same
    // offset back. The offset therefore has to outlast the call.
    if (outwards)
        map.shakeOffset = Point{draw(), draw()};
    map.setPosition(map.position() + map.shakeOffset * (outwards ? 1 : -1));
    --map.shakeFrames;
}

void parallaxUpdate(TileMap& parallax, const TileMap& map) {
    parallax.setPosition(parallaxAt(parallax, map, map.position()));
}

Point parallaxFind(const TileMap& parallax, const TileMap& map) {
    return parallaxAt(parallax, map, {map.defaultX, map.defaultY});
}

} // namespace tidemark::tiledTools
