#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Frame.h"

namespace engine {

/// One picture: a whole file or a frame of a sheet.
class Image : public DisplayObject {
public:
    Image(Display& display, Frame frame) : DisplayObject(display), size(frame.size), frame_(std::move(frame)) {}

    /// The picture is stretched to this. At first the frame's own, untrimmed size.
    Size size;

    const Frame& frame() const { return frame_; }
    /// Also takes the frame's size.
    void show(const Frame& frame);

    std::optional<Rect> localBounds() const override { return Rect::around({}, size); }

protected:
    Point pivot() const override { return {(anchorX - 0.5f) * size.width, (anchorY - 0.5f) * size.height}; }
    void draw(Painter& painter, const Brush& brush) override;
    void onRemove() override { frame_.texture.reset(); }

private:
    Frame frame_;
};

} // namespace engine
