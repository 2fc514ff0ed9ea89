#pragma once

#include "game/Root.h"

namespace game {

/// Lets an object be dragged along one axis and thrown, between two end positions, until the scene changes. It takes
/// no touch away from what lies below. Made with `object.attach<Selector>(...)`, once the object is in its parent.
class Selector : public engine::Component {
public:
    enum class Axis { x, y };

    /// The highest position is half the parent's width short of `firstBound`, the lowest the object's width short of
    /// `secondBound`.
    Selector(Root& root, DisplayObject& object, Axis axis, float firstBound, float secondBound);

    void disable();
    void onRemove() override { disable(); }

private:
    void begin(const Touch& touch);
    void move(const Touch& touch);
    void release(const Touch& touch);
    void ease(float distance);
    void reset();
    void moveBy(float step);
    float along(Point point) const { return axis_ == Axis::x ? point.x : point.y; }

    Root& root_;
    DisplayObject& object_;
    Axis axis_;
    float highest_;
    float lowest_;
    Ref<Shape> surface_;
    /// The sum of all its own moves, and what that was when the speed was last timed.
    float tracked_ = 0;
    float speedMark_ = 0;
    Duration timeMark_{};
    float touchStart_ = 0;
    float previous_ = 0;
    /// The easing leads back to an end position, and a new touch doesn't stop it.
    bool snap_ = false;
    Handle easing_;
};

} // namespace game
