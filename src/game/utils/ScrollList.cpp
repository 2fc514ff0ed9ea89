#include "game/utils/ScrollList.h"

namespace game {

namespace {

/// A touch that ends closer than this to its start is a tap.
constexpr float leastDrag = 20;

} // namespace

ScrollList::ScrollList(Root& root, const Options& options)
    : DragScroller(root, options.scroll, options.dir, {.markSpacing = 20, .longestThrow = SCROLL_SPEED}),
      itemTotal_(options.itemTotal), itemSize_(options.itemSize) {}

void ScrollList::snapToIndex(int index) {
    reset();
    currentIndex_ = index;
    position() = currentPosition();
}

void ScrollList::sendIndexUpdate() const {
    root.dispatcher.send(AVATARLIST.setIndex, {currentIndex_ + 1, axis});
}

void ScrollList::grabbed(const Touch&) {
    root.dispatcher.send(AVATARLIST.scrollHeroes);
}

void ScrollList::released(const Touch& touch) {
    const float dragged = along(touch.position - touch.start);
    if (std::abs(dragged) > leastDrag) {
        const float thrown = throwOf(dragged, touch);
        const int nearest = static_cast<int>(std::floor((position() + thrown) / -itemSize_ + 0.5f));
        currentIndex_ = std::clamp(nearest, 0, itemTotal_ - 1);
        glideTo(currentPosition(), thrown);
    } else if (std::abs(position() - currentPosition()) > leastDrag) {
        // A tap has cut a glide short, and the selected item may not even be on the screen.
        glideTo(currentPosition(), 0);
    }
    sendIndexUpdate();
}

} // namespace game
