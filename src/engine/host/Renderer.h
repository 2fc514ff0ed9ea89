#pragma once

#include "engine/files/Bitmap.h"

#include <memory>

namespace engine {

struct DrawList;
class Texture;

/// Turns draw lists into pixels. It must outlive every texture it has seen.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// In pixels; follows the window.
    virtual Size outputSize() const = 0;
    /// Announces a texture that will probably be drawn, so that it can be made ready without holding up a frame.
    virtual void prepare(const std::shared_ptr<Texture>& texture) = 0;
    /// Draws the list's view into the output, placed by `letterbox`, with black around it.
    virtual void draw(const DrawList& list) = 0;
    /// Draws the list's view over the whole of a transparent bitmap.
    virtual Bitmap capture(const DrawList& list, int width, int height) = 0;
    /// Announces a capture to come, so that its images can be made ready for it without holding it up.
    virtual void prepareCapture(const DrawList& list, int width, int height) = 0;
};

/// Draws nothing, and so never decodes an image.
class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Size outputSize) : outputSize_(outputSize) {}

    Size outputSize() const override { return outputSize_; }
    void prepare(const std::shared_ptr<Texture>&) override {}
    void draw(const DrawList&) override {}
    Bitmap capture(const DrawList&, int width, int height) override { return {width, height}; }
    void prepareCapture(const DrawList&, int, int) override {}

private:
    Size outputSize_;
};

/// Maps content units to output pixels so that all of `view` shows, centred and in proportion. A view that all but
/// fills the output fills it, and loses less than a pixel at two edges rather than leave black lines at the other two.
/// Drawing uses it as it is, and input its inverse.
inline Transform letterbox(const Rect& view, Size output) {
    const float across = output.width / view.width(), down = output.height / view.height();
    const float fit = std::min(across, down);
    constexpr float blackLine = 2;
    const bool allButFills =
        std::max(output.width - fit * view.width(), output.height - fit * view.height()) < blackLine;
    const float scale = allButFills ? std::max(across, down) : fit;
    return Transform::placed(Point(output.width / 2, output.height / 2) - view.center() * scale, 0, {scale, scale});
}

} // namespace engine
