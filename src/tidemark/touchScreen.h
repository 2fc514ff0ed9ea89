#pragma once

#include "brio/Root.h"
#include "engine/display/Shape.h"

namespace tidemark {

using namespace vocabulary;

/// Two fingers as one touch, at the point between them. The rest is the second finger's.
struct Gesture : Touch {
    float distance = 1;
    float startDistance = 1;

    /// How far the fingers have spread since they landed.
    float scale() const { return startDistance > 0 ? distance / startDistance : 1; }
};

struct TouchScreenOptions {
    /// The whole screen, unless given.
    std::optional<Rect> area;
    std::function<void(const Touch&)> onTouch;
    std::function<void(const Gesture&)> onScroll;
    std::function<void(const Gesture&)> onPinch;
};

/// An invisible surface behind everything, for the touches that nothing else takes.
///
/// With only `onTouch` it passes on every touch of every finger. With `onScroll` or `onPinch`, `onTouch` gets a single
/// finger, and a second one makes a gesture, which ends when either lifts.
class touchScreen : public Shape {
public:
    explicit touchScreen(brio::Root& root, TouchScreenOptions options = {});

    /// May be replaced at any time.
    std::function<void(const Touch&)> onTouch;
    std::function<void(const Gesture&)> onScroll;
    std::function<void(const Gesture&)> onPinch;

    /// Forgets the fingers that are down.
    void reset();
    void destroy() { remove(); }

protected:
    void inserted() override { toBack(); }

private:
    // These return whether a handler was called.
    bool handle(const Touch& event);
    bool begin(const Touch& event);
    bool move(const Touch& event);
    bool end(const Touch& event);
    bool report(const Gesture& gesture) const;

    bool isSingleTouch() const { return fingers_.size() == 1 && onTouch && !cancelled_; }
    Gesture twoFingers() const;

    /// The latest of each finger that is down, in order of arrival.
    std::vector<Touch> fingers_;
    /// A scroll has taken the single touch over.
    bool cancelled_ = false;
    Gesture lastGesture_;
};

} // namespace tidemark
