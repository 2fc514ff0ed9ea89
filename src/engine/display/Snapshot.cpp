/*
 * Captures `group` into a texture when it is first drawn, then shows that texture until
 * `invalidate` drops it.
 */
#include "engine/display/Snapshot.h"

#include "engine/display/Display.h"
#include "engine/display/Painter.h"
#include "engine/display/Texture.h"

namespace engine {

Snapshot::Snapshot(Display& display, Size size)
    : DisplayObject(display), group(std::make_shared<Group>(display)), canvas(std::make_shared<Group>(display)),
      size_(size) {}

void Snapshot::invalidate() {
    // Inserting a child takes it out of `canvas`, which ends the loop. Taking the front one each
    // time keeps their order.
    while (canvas->numChildren() > 0)
        group->insert(*canvas->children().front());
    picture_.texture.reset();
}

void Snapshot::draw(Painter& painter, const Brush& brush) {
    if (!picture_.texture) {
        picture_.area = Rect::around({}, size_);
        picture_.texture =
            std::make_shared<Texture>(display().capture(*group, picture_.area, std::max(painter.pixelsPerUnit(), 1.f)));
    }
    painter.frame(brush.tinted(fillColor), picture_);
}

void Snapshot::onRemove() {
    group->remove();
    canvas->remove();
    picture_.texture.reset();
}

} // namespace engine
