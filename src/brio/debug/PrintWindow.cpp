/*
 * Drags a group of texts up and down from its resting place, which settle updates once the touch
 * ends.
 */
#include "brio/debug/PrintWindow.h"

#include "brio/Root.h"

namespace brio {

PrintWindow::PrintWindow(Root& root) : Group(root.display.cache), root_(root), restingY_(root.screenTop + 20) {
    anchorChildren = true;
    setAnchor({0, 1});
    setPosition(root.screenLeft + 10, restingY_);
    onTouch(scope(), [this](const Touch& event) { drag(event); });
    fadeIn();
}

void PrintWindow::drag(const Touch& event) {
    if (event.phase == Touch::Phase::began) {
        setStageFocus(event.id);
    } else if (event.isOver()) {
        settle();
        removeStageFocus();
    } else {
        // The offset counts from the start of the touch, so restingY_ must not change during the
        // drag.
        y = restingY_ + event.position.y - event.start.y;
    }
}

void PrintWindow::settle() {
    const float highest = root_.screenTop + 20 - contentHeight();
    const float lowest = root_.screenTop + root_.screenHeight - 100;
    // With a screen from 0 to 480 and content 300 high, y is kept between -280 and 380.
    restingY_ = y < highest ? highest : std::min(y, lowest);
    if (restingY_ != y)
        scope().to(*this, {.time = 100ms, .easing = easing::inOutQuad, .y = restingY_});
}

} // namespace brio
