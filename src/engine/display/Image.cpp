/*
 * Draws a frame stretched about its centre to `size`, which `show` resets.
 */
#include "engine/display/Image.h"

#include "engine/display/Painter.h"

namespace engine {

void Image::show(const Frame& frame) {
    if (isRemoved())
        return;
    frame_ = frame;
    size = frame.size;
}

void Image::draw(Painter& painter, const Brush& brush) {
    Brush own = brush.tinted(fillColor);
    // Showing a 100 by 20 frame at 50 by 20 scales it by 0.5 and 1.
    if (size != frame_.size)
        own.transform =
            own.transform * Transform{.a = size.width / frame_.size.width, .d = size.height / frame_.size.height};
    painter.frame(own, frame_);
}

} // namespace engine
