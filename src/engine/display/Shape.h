#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// A filled rectangle, with or without round corners, or a circle. White until it is given a `fillColor`.
class Shape : public DisplayObject {
public:
    Shape(Display& display, Size size, float cornerRadius = 0)
        : DisplayObject(display), size(size), cornerRadius(cornerRadius) {}
    /// A circle.
    Shape(Display& display, float radius) : Shape(display, {2 * radius, 2 * radius}, radius) {}

    Size size;
    float cornerRadius;
    /// The stroke straddles the edge, and doesn't count towards the size.
    float strokeWidth = 0;
    Color strokeColor;

    std::optional<Rect> localBounds() const override { return Rect::around({}, size); }

protected:
    void draw(Painter& painter, const Brush& brush) override;
};

} // namespace engine
