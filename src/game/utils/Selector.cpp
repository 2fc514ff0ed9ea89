/*
 * Puts an invisible surface where the object stands, and lets touches on it drag and throw the
 * object. DragScroller does the moving, while released picks where a throw ends. The surface lives
 * until the scene changes or the component is removed.
 */
#include "game/utils/Selector.h"

#include "plugins/Stage/events.h"

namespace game {

namespace {

/// A shorter drag is no throw.
constexpr float leastDrag = 50;

} // namespace

Selector::Selector(Root& root, DisplayObject& object, Axis axis, float firstBound, float secondBound)
    : DragScroller(root, object, axis, {.markSpacing = 50, .longestThrow = 1000}),
      highest_(firstBound - object.parent()->contentWidth() / 2), lowest_(secondBound - object.contentWidth()),
      surface_(root.display.in(*object.parent())
                   .newRect(object.position(), {object.contentWidth(), object.contentHeight()},
                            {object.anchorX, object.anchorY})) {
    surface_->alpha = 0;
    // Keeps the surface touchable although its alpha is 0.
    surface_->isHitTestable = true;
    surface_->onTouch(surface_->scope(), [this](const Touch& touch) {
        onScroll(*surface_, touch);
        return false;
    });
    root.dispatcher.subscribe(surface_->scope(), plugins::STAGE.change, [this] { disable(); });
}

void Selector::disable() {
    reset();
    if (surface_->isFocus())
        surface_->removeStageFocus();
    surface_->remove();
}

void Selector::grabbed(const Touch& touch) {
    if (touch.phase == Touch::Phase::began)
        touchStart_ = along(touch.position);
}

void Selector::released(const Touch& touch) {
    const float dragged = along(touch.position) - touchStart_;
    if (std::abs(dragged) <= leastDrag)
        return;
    const float thrown = throwOf(dragged, touch);
    const float landing = position() + thrown;
    // Only the end that the drag heads for limits the landing. With highest_ at 100, a landing at
    // 300 becomes 100; an object let go slowly at 150 has no throw and glides back to 100.
    glideTo(dragged > 0 ? std::min(landing, highest_) : std::max(landing, lowest_), thrown);
}

} // namespace game
