#pragma once

#include "desktop/gl/GlRenderer.h"
#include "desktop/gl/OffscreenSurface.h"

namespace desktop {

/// The real renderer without a window, for tests and tools. It starts OpenGL when it is first needed.
class OffscreenRenderer : public engine::Renderer {
public:
    OffscreenRenderer(engine::Size size, engine::Log& log) : size_(size), log_(log) {}

    engine::Size outputSize() const override { return size_; }
    void prepare(const std::shared_ptr<engine::Texture>& texture) override {
        if (decodesAhead)
            gl().prepare(texture);
    }
    void draw(const engine::DrawList& list) override { gl().draw(list); }
    engine::Bitmap capture(const engine::DrawList& list, int width, int height) override {
        return gl().capture(list, width, height);
    }
    void prepareCapture(const engine::DrawList& list, int width, int height) override {
        if (decodesAhead)
            gl().prepareCapture(list, width, height);
    }

    /// Throws when the system has no OpenGL ES 3.
    GlRenderer& gl() {
        if (!gl_)
            gl_.emplace(surface_.emplace(size_), log_);
        return *gl_;
    }

    /// As in a window, which pays only when every step is drawn. Otherwise just the images in a picture are decoded.
    bool decodesAhead = false;

private:
    engine::Size size_;
    engine::Log& log_;
    std::optional<OffscreenSurface> surface_;
    std::optional<GlRenderer> gl_;
};

} // namespace desktop
