#pragma once

#include "engine/display/Group.h"

namespace engine {

/// A group that shows, and lets be touched, only what lies within a rectangle around its origin.
/// Turned, it clips to the upright box around that rectangle.
class Container : public Group {
public:
    Container(Display& display, Size size) : Group(display), size(size) { anchorChildren = true; }

    Size size;

    std::optional<Rect> localBounds() const override { return Rect::around({}, size); }

protected:
    void draw(Painter& painter, const Brush& brush) override;
    bool touches(Point local, std::vector<Ref<DisplayObject>>& listeners) override;
};

} // namespace engine
