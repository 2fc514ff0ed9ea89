/*
 * Keeps a line's points relative to its first one, so that moving the object moves them all, and
 * strokes them as an open path.
 */
#include "engine/display/Line.h"

#include "engine/display/Painter.h"

namespace engine {

Line::Line(Display& display, Point from, Point to) : DisplayObject(display), origin_(from), points_{{}, to - from} {
    setPosition(from);
}

std::optional<Rect> Line::localBounds() const {
    Rect bounds;
    for (const Point point : points_)
        bounds = bounds.united(Rect::at(point, {}));
    // Half the stroke lies on each side of the points.
    return bounds.grown(strokeWidth / 2);
}

void Line::draw(Painter& painter, const Brush& brush) {
    painter.stroke(brush.tinted(strokeColor), points_, strokeWidth, false);
}

} // namespace engine
