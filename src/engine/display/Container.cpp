/*
 * Narrows the inherited clip to the container's own rectangle before drawing its children, and
 * tests touches against that rectangle before asking them.
 */
#include "engine/display/Container.h"

#include "engine/display/Painter.h"

namespace engine {

void Container::draw(Painter& painter, const Brush& brush) {
    Brush clipped = brush;
    clipped.clip = brush.clip.intersected(brush.transform.apply(Rect::around({}, size)));
    Group::draw(painter, clipped);
}

bool Container::touches(Point local, std::vector<Ref<DisplayObject>>& listeners) {
    return Rect::around({}, size).contains(local) && Group::touches(local, listeners);
}

} // namespace engine
