#pragma once

#include "desktop/gl/QuadBuffer.h"
#include "desktop/gl/Shader.h"
#include "desktop/gl/Surface.h"
#include "desktop/gl/TextureStore.h"
#include "engine/host/Renderer.h"

namespace desktop {

/// Draws with OpenGL ES 3, one GL call for each call of a draw list. It is tuned for a software renderer, where every
/// pixel costs: it blends and picks mipmaps only where that shows, and leaves out what an opaque backdrop hides.
class GlRenderer : public engine::Renderer {
public:
    /// It has the surface's context to itself. What it makes there is freed with the context.
    GlRenderer(Surface& surface, engine::Log& log);

    engine::Size outputSize() const override { return surface_.size(); }
    void prepare(const std::shared_ptr<engine::Texture>& texture) override { textures_.request(*texture); }
    void draw(const engine::DrawList& list) override;
    engine::Bitmap capture(const engine::DrawList& list, int width, int height) override;
    void prepareCapture(const engine::DrawList& list, int width, int height) override;

    /// What was last drawn.
    engine::Bitmap screenshot();
    /// Waits until it really has been.
    void finish();
    /// Whether a prepared texture is still on its way.
    bool isLoading() { return textures_.isLoading(); }
    /// How many GL draw calls the last picture took.
    int drawCalls() const { return drawCalls_; }

private:
    /// Where a picture goes.
    struct Target {
        engine::Size size;
        /// From content units to GL's pixels, which count rows from the bottom.
        engine::Transform toPixels;
    };

    void render(const engine::DrawList& list, const Target& target);
    std::size_t firstVisibleCall(const engine::DrawList& list, const Target& target);
    void drawCall(const engine::DrawList& list, const engine::DrawCall& call, const Target& target);
    bool hidesBackground(const engine::Material& material, std::span<const engine::Quad> quads);
    const Shader& shader(const engine::Material& material);

    Surface& surface_;
    TextureStore textures_;
    QuadBuffer quads_;
    /// By whether they are textured, then by whether they are grey. Each is made when it is first needed.
    std::array<std::array<std::optional<Shader>, 2>, 2> shaders_;
    unsigned plainSampler_;
    unsigned mipmapSampler_;
    int drawCalls_ = 0;
};

} // namespace desktop
