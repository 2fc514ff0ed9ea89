#pragma once

#include "game/Root.h"

namespace game {

/// Moves an object along one axis under a finger, and lets it glide on afterwards. Where to is the subclass's choice.
class DragScroller {
public:
    using Axis = SetIndex::Axis;

    virtual ~DragScroller() = default;

    /// The touch handler of a `surface`.
    void onScroll(DisplayObject& surface, const Touch& touch);
    /// Stops gliding.
    void reset();
    /// One step of the glide.
    void loop();

protected:
    struct Feel {
        /// A flick is judged by the time since the last speed mark, one of which is taken after this much travel.
        float markSpacing;
        float longestThrow;
    };

    /// The object must outlive it. A glide ends when the object is removed.
    DragScroller(Root& root, DisplayObject& object, Axis axis, Feel feel);

    /// A finger has come down, or has been taken over in mid-move.
    virtual void grabbed(const Touch&) {}
    /// The finger has lifted, and the object stands still.
    virtual void released(const Touch& touch) = 0;

    float along(Point point) const { return axis == Axis::x ? point.x : point.y; }
    float& position() const { return axis == Axis::x ? object_.x : object_.y; }
    /// How much further a drag of that length flies when it ends with `touch`. Nothing once the finger has slowed.
    float throwOf(float dragged, const Touch& touch) const;
    /// Takes half a second. When that is not where the throw alone would have led, a new touch lets the glide run on.
    void glideTo(float end, float thrown);

    Root& root;
    const Axis axis;

private:
    void grab(DisplayObject& surface, const Touch& touch);
    void drag(const Touch& touch);
    void move(float step);

    DisplayObject& object_;
    const Feel feel_;

    /// Where the finger was at the last step that moved the object.
    float finger_ = 0;
    float sinceMark_ = 0;
    Duration markTime_{};

    float distance_ = 0;
    int frame_ = 0;
    bool snap_ = false;
    Scope gliding_;
};

} // namespace game
