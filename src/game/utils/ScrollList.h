#pragma once

#include "game/Root.h"

namespace game {

/// Slides a row of items under a finger and, on release, glides it onto one of them. It reports through
/// `AVATARLIST.scrollHeroes` and `AVATARLIST.setIndex`, and ends with the row.
class ScrollList {
public:
    struct Options {
        /// Its items stand `itemSize` apart, the first at its origin.
        Ref<DisplayObject> scroll;
        SetIndex::Axis dir = SetIndex::Axis::x;
        int itemTotal = 1;
        float itemSize = 0;
    };

    ScrollList(Root& root, Options options);

    /// The item that the row rests on, or glides to. From 0.
    int currentIndex() const { return currentIndex_; }
    /// Jumps there, without a message.
    void snapToIndex(int index);
    /// The touch handler of the owner's `surface`.
    void onScroll(DisplayObject& surface, const Touch& touch);
    /// Stops gliding.
    void reset();
    /// One step of the glide.
    void loop();
    void sendIndexUpdate() const;

private:
    float along(Point point) const { return options_.dir == SetIndex::Axis::x ? point.x : point.y; }
    float& rowPosition() const { return options_.dir == SetIndex::Axis::x ? options_.scroll->x : options_.scroll->y; }
    float currentPosition() const { return -static_cast<float>(currentIndex_) * options_.itemSize; }
    Duration now() const;

    void grab(DisplayObject& surface, const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    float throwOf(float dragged) const;
    void glide();
    void move(float step);

    Root& root_;
    const Options options_;
    int currentIndex_ = 0;

    /// Where the finger was at the last step that moved the row.
    float finger_ = 0;
    /// A flick is judged by the time since the last speed mark, one of which is taken every few units of travel.
    float sinceMark_ = 0;
    Duration markTime_{};

    float distance_ = 0;
    int frame_ = 0;
    /// The glide ends on an item that the throw alone would have missed. A new touch lets such a glide run on.
    bool snap_ = false;
    Handle gliding_;
    Scope scope_;
};

} // namespace game
