#include "game/utils/Selector.h"

#include "plugins/Stage/events.h"

#include <utility>

namespace game {

namespace {

constexpr float dragThreshold = 5;
/// A shorter drag is no throw.
constexpr float throwThreshold = 50;
constexpr float longestThrow = 1000;
constexpr int easingFrames = 30;

} // namespace

Selector::Selector(Root& root, DisplayObject& object, Axis axis, float firstBound, float secondBound)
    : root_(root), object_(object), axis_(axis), highest_(firstBound - object.parent()->contentWidth() / 2),
      lowest_(secondBound - object.contentWidth()),
      surface_(root.display.in(*object.parent())
                   .newRect(object.position(), {object.contentWidth(), object.contentHeight()},
                            {object.anchorX, object.anchorY})) {
    surface_->alpha = 0;
    surface_->isHitTestable = true;
    surface_->onTouch(surface_->scope(), [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::began)
            begin(touch);
        else if (touch.isOver())
            release(touch);
        else
            move(touch);
        return false;
    });
    root.dispatcher.subscribe(surface_->scope(), plugins::STAGE.change, [this] { disable(); });
}

void Selector::disable() {
    if (surface_->isFocus())
        surface_->removeStageFocus();
    surface_->remove();
}

void Selector::begin(const Touch& touch) {
    surface_->setStageFocus(touch.id);
    timeMark_ = touch.time;
    touchStart_ = previous_ = along(touch.position);
    if (!snap_)
        reset();
}

void Selector::move(const Touch& touch) {
    const float coordinate = along(touch.position);
    if (!surface_->isFocus()) {
        surface_->setStageFocus(touch.id);
        previous_ = coordinate;
        reset();
    }
    if (std::abs(coordinate - along(touch.start)) > dragThreshold)
        moveBy(coordinate - std::exchange(previous_, coordinate));
    if (std::abs(tracked_ - speedMark_) > throwThreshold) {
        speedMark_ = tracked_;
        timeMark_ = touch.time;
    }
}

void Selector::release(const Touch& touch) {
    reset();
    surface_->removeStageFocus();
    const float dragged = along(touch.position) - touchStart_;
    if (std::abs(dragged) <= throwThreshold)
        return;
    const auto elapsed = static_cast<float>((touch.time - timeMark_).count());
    const float thrown =
        elapsed < 30 ? std::clamp(dragged * 150 / std::max(elapsed, 10.f), -longestThrow, longestThrow) : 0;
    const float toEnd = (dragged > 0 ? highest_ : lowest_) - along(object_.position());
    snap_ = dragged > 0 ? thrown > toEnd : thrown < toEnd;
    ease(snap_ ? toEnd : thrown);
}

void Selector::ease(float distance) {
    const auto step = [this, distance, frame = 0, covered = 0.f]() mutable {
        const float eased = distance * easing::outQuad(static_cast<float>(++frame) / easingFrames);
        moveBy(eased - std::exchange(covered, eased));
        if (frame == easingFrames)
            reset();
    };
    easing_ = root_.loop.start(surface_->scope(), Callback(step), "coverflow");
}

void Selector::reset() {
    easing_.cancel();
    snap_ = false;
}

void Selector::moveBy(float step) {
    (axis_ == Axis::x ? object_.x : object_.y) += step;
    tracked_ += step;
}

} // namespace game
