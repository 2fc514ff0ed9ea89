#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// A line through any number of points. Its position is its first point.
class Line : public DisplayObject {
public:
    Line(Display& display, Point from, Point to);

    float strokeWidth = 1;
    Color strokeColor;
    /// Makes the anchor count, on the bounds of the points.
    bool anchorSegments = false;

    /// In the space in which the first two points were given.
    void append(Point point) { points_.push_back(point - origin_); }

    std::optional<Rect> localBounds() const override;

protected:
    Point pivot() const override { return anchorSegments ? DisplayObject::pivot() : Point(); }
    void draw(Painter& painter, const Brush& brush) override;

private:
    Point origin_;
    std::vector<Point> points_;
};

} // namespace engine
