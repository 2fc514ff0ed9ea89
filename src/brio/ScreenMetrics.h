/*
 * Spells one screen rectangle out as plain numbers. of() derives every field from the same
 * rectangle, so the fields agree as long as they are replaced together, as Root does.
 */
#pragma once

#include "engine/Geometry.h"

namespace brio {

/// The visible screen, in content units.
struct ScreenMetrics {
    float centerX = 0;
    float centerY = 0;
    float screenX = 0;
    float screenY = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    float screenLeft = 0;
    float screenRight = 0;
    float screenTop = 0;
    float screenBottom = 0;
    float contentWidth = 0;
    float contentHeight = 0;

    // Left 0, top 20, right 320 and bottom 480 give the centre (160, 250), a height of 460 and a
    // screenY of 20.
    static ScreenMetrics of(const engine::Rect& screen) {
        return {.centerX = screen.center().x,
                .centerY = screen.center().y,
                .screenX = screen.left,
                .screenY = screen.top,
                .screenWidth = screen.width(),
                .screenHeight = screen.height(),
                .screenLeft = screen.left,
                .screenRight = screen.right,
                .screenTop = screen.top,
                .screenBottom = screen.bottom,
                .contentWidth = screen.width(),
                .contentHeight = screen.height()};
    }

    engine::Point center() const { return {centerX, centerY}; }
    engine::Size screenSize() const { return {screenWidth, screenHeight}; }
};

} // namespace brio
