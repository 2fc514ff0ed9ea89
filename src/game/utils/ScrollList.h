#pragma once

#include "game/utils/DragScroller.h"

namespace game {

/// Slides a row of items under a finger and, on release, glides it onto one of them. It reports through
/// `AVATARLIST.scrollHeroes` and `AVATARLIST.setIndex`.
class ScrollList : public DragScroller {
public:
    struct Options {
        /// Its items stand `itemSize` apart, the first at its origin.
        DisplayObject& scroll;
        Axis dir = Axis::x;
        int itemTotal = 1;
        float itemSize = 0;
    };

    ScrollList(Root& root, const Options& options);

    /// The item that the row rests on, or glides to. From 0.
    int currentIndex() const { return currentIndex_; }
    /// Jumps there, without a message.
    void snapToIndex(int index);
    void sendIndexUpdate() const;

private:
    void grabbed(const Touch&) override;
    void released(const Touch& touch) override;
    float currentPosition() const { return -static_cast<float>(currentIndex_) * itemSize_; }

    const int itemTotal_;
    const float itemSize_;
    int currentIndex_ = 0;
};

} // namespace game
