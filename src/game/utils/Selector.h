#pragma once

#include "game/utils/DragScroller.h"

namespace game {

/// Lets an object be dragged along one axis and thrown, between two end positions, until the scene changes. It takes
/// no touch away from what lies below. Made with `object.attach<Selector>(...)`, once the object is in its parent.
class Selector : public engine::Component, public DragScroller {
public:
    /// The highest position is half the parent's width short of `firstBound`, the lowest the object's width short of
    /// `secondBound`.
    Selector(Root& root, DisplayObject& object, Axis axis, float firstBound, float secondBound);

    void disable();
    void onRemove() override { disable(); }

private:
    void grabbed(const Touch& touch) override;
    void released(const Touch& touch) override;

    const float highest_;
    const float lowest_;
    const Ref<Shape> surface_;
    /// Where the last touch began that did so on the surface.
    float touchStart_ = 0;
};

} // namespace game
