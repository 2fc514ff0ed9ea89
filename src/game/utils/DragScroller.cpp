/*
 * Turns touches on a surface into movement of an object, and then into a glide of 30 frames. A
 * touch grabs the surface, its moves drag the object, and its end goes to the subclass, which may
 * call glideTo. Drags and glides both pass through move.
 */
#include "game/utils/DragScroller.h"

namespace game {

namespace {

constexpr float deadZone = 5;
constexpr int glideFrames = 30;

} // namespace

DragScroller::DragScroller(Root& root, DisplayObject& object, Axis axis, Feel feel)
    : root(root), axis(axis), object_(object), feel_(feel), gliding_(object.scope()) {}

void DragScroller::onScroll(DisplayObject& surface, const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        markTime_ = touch.time;
        grab(surface, touch);
        if (!snap_)
            reset();
    } else if (touch.phase == Touch::Phase::moved) {
        // A move without focus belongs to a finger that didn't start here; grabbing it sets
        // finger_ to its present place, so the object doesn't jump.
        if (!surface.isFocus()) {
            reset();
            grab(surface, touch);
        }
        drag(touch);
    } else {
        // Must come before released, which may start a new glide that a reset would stop.
        reset();
        released(touch);
        surface.removeStageFocus();
    }
}

void DragScroller::reset() {
    gliding_.clear();
    distance_ = 0;
    frame_ = 0;
    snap_ = false;
}

void DragScroller::loop() {
    const auto covered = [this] { return distance_ * easing::outQuad(static_cast<float>(frame_) / glideFrames); };
    const float before = covered();
    ++frame_;
    move(covered() - before);
    if (frame_ == glideFrames)
        reset();
}

float DragScroller::throwOf(float dragged, const Touch& touch) const {
    const Duration elapsed = touch.time - markTime_;
    if (elapsed >= 30ms)
        return 0;
    // At most 15, since shorter times count as 10 ms: a drag of 40 then flies 600, if longestThrow
    // allows it.
    const auto boost = static_cast<float>(150ms / std::max<Duration>(elapsed, 10ms));
    return std::clamp(dragged * boost, -feel_.longestThrow, feel_.longestThrow);
}

void DragScroller::glideTo(float end, float thrown) {
    distance_ = end - position();
    // From 0 with a throw of -130, an end at -100 sets the flag.
    snap_ = end != position() + thrown;
    root.loop.start(gliding_, *this, "coverflow");
}

void DragScroller::grab(DisplayObject& surface, const Touch& touch) {
    surface.setStageFocus(touch.id);
    finger_ = along(touch.position);
    grabbed(touch);
}

void DragScroller::drag(const Touch& touch) {
    if (std::abs(along(touch.position - touch.start)) > deadZone) {
        move(along(touch.position) - finger_);
        finger_ = along(touch.position);
    }
    if (std::abs(sinceMark_) > feel_.markSpacing) {
        sinceMark_ = 0;
        markTime_ = touch.time;
    }
}

void DragScroller::move(float step) {
    position() += step;
    sinceMark_ += step;
}

} // namespace game
