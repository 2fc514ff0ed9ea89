/*
 * Queues touches and keys, then passes them to listeners in the order of posting. `fingers_` holds
 * one entry per accepted touch, from its beginning to its end, with its last event and its focus.
 * Touches without an entry are dropped.
 */
#include "engine/input/Input.h"

#include "engine/display/Display.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Input::deliverPosted() {
    // By index and by value, because a listener may post.
    for (std::size_t i = 0; i < queue_.size(); ++i)
        std::visit([this](auto event) { deliver(event); }, queue_[i]);
    // The loop rereads the size, so events posted by listeners have been delivered too.
    queue_.clear();
}

void Input::cancelTouches() {
    // Queued keys stay for the next delivery.
    std::erase_if(queue_, [](const auto& event) { return std::holds_alternative<Touch>(event); });
    while (!fingers_.empty()) {
        Touch event = fingers_.back().last;
        // A cancelled phase makes `deliver` erase the finger, which is what ends this loop.
        event.phase = Touch::Phase::cancelled;
        deliver(event);
    }
}

void Input::setFocus(DisplayObject& object, int touchId) {
    holder_ = object.weak_from_this();
    if (Finger* held = finger(touchId))
        held->focus = holder_;
}

void Input::releaseFocus(DisplayObject& object) {
    holder_.reset();
    for (Finger& held : fingers_)
        if (held.focus.lock().get() == &object)
            held.focus.reset();
}

std::vector<Ref<DisplayObject>> Input::listenersAt(Point position) const {
    std::vector<Ref<DisplayObject>> found;
    // The overlay comes before the stage, so its objects are offered the touch first.
    display_.overlay().hitTest(position, found);
    display_.stage().hitTest(position, found);
    return found;
}

Input::Finger* Input::finger(int id) {
    const auto found = std::ranges::find(fingers_, id, [](const Finger& held) { return held.last.id; });
    return found == fingers_.end() ? nullptr : &*found;
}

void Input::deliver(Touch event) {
    // Without `multitouch`, a second finger gets no entry, so its later moves and end are ignored
    // as well.
    if (event.phase == Touch::Phase::began && !finger(event.id) && (multitouch || fingers_.empty()))
        fingers_.push_back({.last = {.id = event.id, .start = event.position}});
    Finger* held = finger(event.id);
    if (!held)
        return;
    event.start = held->last.start;
    event.time = display_.scheduler().now();
    held->last = event;
    // Taken before the erasure below, which leaves `held` invalid. The finger is gone before
    // listeners hear of its end.
    const Ref<DisplayObject> focus = held->focus.lock();
    if (event.isOver())
        fingers_.erase(fingers_.begin() + (held - fingers_.data()));

    anyTouch.emit(event);
    if (!offer(event, focus))
        touch.emit(event);
}

bool Input::offer(const Touch& event, const Ref<DisplayObject>& focus) {
    // A focused object takes the touch whatever its listeners return; once it is removed, the
    // touch goes by position again.
    if (focus && !focus->isRemoved()) {
        focus->touch.emit(event);
        return true;
    }
    // An earlier listener may remove an object further down the list, so each is checked just
    // before its turn.
    return std::ranges::any_of(listenersAt(event.position),
                               [&](const auto& object) { return !object->isRemoved() && object->touch.emit(event); });
}

void Input::deliver(const KeyEvent& event) {
    if (!overlayKey.emit(event) && !key.emit(event))
        systemKey.emit(event);
}

} // namespace engine
