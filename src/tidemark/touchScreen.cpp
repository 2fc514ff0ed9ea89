/*
 * Sorts the touches on an invisible rectangle into plain touches and two-finger gestures. `handle`
 * keeps `fingers_` up to date, then passes each event by its phase to `begin`, `move` or `end`,
 * which call the handlers. The finger list and `cancelled_` carry over from event to event. When a
 * finger lifts, `reset` clears both, so the fingers still down are ignored until a new one lands.
 */
#include "tidemark/touchScreen.h"

#include "engine/Runtime.h"

namespace tidemark {

touchScreen::touchScreen(brio::Root& root, TouchScreenOptions options)
    : Shape(root.runtime.display, Size()), onTouch(std::move(options.onTouch)), onScroll(std::move(options.onScroll)),
      onPinch(std::move(options.onPinch)) {
    root.runtime.input.multitouch = true;
    const Rect area = options.area.value_or(root.runtime.display.screen());
    size = area.size();
    setPosition(area.center());
    isVisible = false;
    isHitTestable = true;
    touch.connect(scope(), [this](const Touch& event) { return handle(event); });
}

// Also undoes the `toFront` with which `begin` put the surface over everything for the length of
// the touch.
void touchScreen::reset() {
    fingers_.clear();
    cancelled_ = false;
    toBack();
}

bool touchScreen::handle(const Touch& event) {
    if (!onScroll && !onPinch) {
        if (onTouch)
            onTouch(event);
        return onTouch != nullptr;
    }
    if (event.phase == Touch::Phase::began)
        return begin(event);
    if (fingers_.empty())
        return false;
    if (const auto finger = std::ranges::find(fingers_, event.id, &Touch::id); finger != fingers_.end())
        *finger = event;
    return event.isOver() ? end(event) : move(event);
}

bool touchScreen::begin(const Touch& event) {
    toFront();
    fingers_.push_back(event);
    if (isSingleTouch()) {
        onTouch(event);
        return true;
    }
    // A third finger starts nothing, but it stays in the list: its moves report the gesture of the
    // first two again, and its lift ends it.
    if (fingers_.size() != 2)
        return false;

    // A copy, because the phase changes below while the list keeps the finger as it is.
    Touch first = fingers_.front();
    lastGesture_ = twoFingers();
    if (onScroll) {
        onScroll(lastGesture_);
        if (onTouch) {
            cancelled_ = true;
            first.phase = Touch::Phase::cancelled;
            onTouch(first);
        }
    }
    if (onPinch)
        onPinch(lastGesture_);
    return true;
}

bool touchScreen::move(const Touch& event) {
    if (isSingleTouch()) {
        onTouch(event);
        return true;
    }
    if (fingers_.size() < 2)
        return false;
    lastGesture_ = twoFingers();
    // The copied phase is the second finger's, which is still `began` if only the first has moved.
    lastGesture_.phase = event.phase;
    return report(lastGesture_);
}

bool touchScreen::end(const Touch& event) {
    bool handled = false;
    if (isSingleTouch()) {
        onTouch(event);
        handled = true;
    } else if (fingers_.size() >= 2) {
        // The gesture isn't measured again, so the handlers get the last reported positions with
        // the final phase.
        lastGesture_.phase = event.phase;
        handled = report(lastGesture_);
    }
    reset();
    return handled;
}

bool touchScreen::report(const Gesture& gesture) const {
    if (onScroll)
        onScroll(gesture);
    if (onPinch)
        onPinch(gesture);
    return onScroll || onPinch;
}

// Needs two fingers in the list. Fingers that landed at x = 0 and 100 and are now at 0 and 150
// give a distance of 150, a start distance of 100 and a position of 75.
Gesture touchScreen::twoFingers() const {
    const Touch& first = fingers_[0];
    const Touch& second = fingers_[1];
    Gesture gesture{second, (second.position - first.position).length(), (second.start - first.start).length()};
    gesture.position = (first.position + second.position) * 0.5f;
    gesture.start = (first.start + second.start) * 0.5f;
    return gesture;
}

} // namespace tidemark
