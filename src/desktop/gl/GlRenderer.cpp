/*
 * Turns a draw list into GL calls, for the surface or for a picture kept in memory. draw and
 * capture both make the context current, set the texture scale and the clear colour, and hand
 * render a target whose transform already turns the rows over for GL. render requests the
 * textures, clears, uploads all quads once and then issues the calls from the first that can still
 * be seen. Blending, clip and shader are set anew for each call, so none relies on what the call
 * before it left.
 */
#include "desktop/gl/GlRenderer.h"

#include <GLES3/gl3.h>

namespace desktop {

using namespace engine;

namespace {

Surface& madeCurrent(Surface& surface) {
    surface.makeCurrent();
    return surface;
}

GLuint makeSampler(GLint minFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL repeats a texture by default, and filtering at an edge would then mix in texels from the
    // opposite side.
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

// A source factor of one takes colours as already multiplied by their alpha: half-transparent
// white arrives as 0.5, and over 0.2 normal gives 0.5 + 0.2 * 0.5 = 0.6. Blending is enabled each
// time because drawCall turns it off for opaque calls.
void blendWith(BlendMode mode) {
    glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::normal:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::add:
        return glBlendFunc(GL_ONE, GL_ONE);
    case BlendMode::multiply:
        return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::screen:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    }
}

// Rounds edges rather than sizes, so that two areas that share an edge at 10.4 both end at pixel
// 10, with neither gap nor overlap. The casts in clipTo then have no fraction to cut off.
Rect wholePixels(const Rect& rect) {
    return {std::round(rect.left), std::round(rect.top), std::round(rect.right), std::round(rect.bottom)};
}

void clipTo(const Rect& pixels) {
    glScissor(static_cast<GLint>(pixels.left), static_cast<GLint>(pixels.top), static_cast<GLsizei>(pixels.width()),
              static_cast<GLsizei>(pixels.height()));
}

std::span<const Quad> quadsOf(const DrawList& list, const DrawCall& call) {
    return std::span(list.quads).subspan(call.firstQuad, call.quadCount);
}

/// The area of a quad that is an upright rectangle, and none for any other.
Rect uprightArea(const Quad& quad) {
    // The corners run around the quad, so 0 and 2 are opposite: (0, 0), (10, 0), (10, 5), (0, 5)
    // passes. A quad turned by 90 degrees does not, and merely gets no area.
    const Point first = quad[0].position;
    const Point opposite = quad[2].position;
    if (quad[1].position != Point(opposite.x, first.y) || quad[3].position != Point(first.x, opposite.y))
        return {};
    return Rect::at(first, {}).united(Rect::at(opposite, {}));
}

/// Whether any quad is drawn below half its size, where plain filtering would skip texels.
bool needsMipmaps(std::span<const Quad> quads, Size texels, float pixelsPerUnit) {
    // Squares are compared to do without roots. An edge that reads 100 texels and is drawn 40
    // pixels long gives 100 > 80 and needs mipmaps; at 60 pixels, 100 > 120 fails.
    const auto squared = [](float x, float y) { return x * x + y * y; };
    const auto isShrunk = [&](const Vertex& from, const Vertex& to) {
        const Point read = to.uv - from.uv;
        const Point drawn = (to.position - from.position) * (2 * pixelsPerUnit);
        return squared(read.x * texels.width, read.y * texels.height) > squared(drawn.x, drawn.y);
    };
    return std::ranges::any_of(quads, [&](const Quad& q) { return isShrunk(q[0], q[1]) || isShrunk(q[0], q[3]); });
}

Bitmap readPixels(Size size) {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first, so rows are swapped from both ends inward. The middle row
    // of an odd height stays put.
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top + 1), &bitmap.at(0, bottom));
    return bitmap;
}

Transform upsideDown(Size size) {
    return {.d = -1, .ty = size.height};
}

/// Takes the place of the surface for as long as it lives.
class Framebuffer {
public:
    Framebuffer(int width, int height) {
        glGenRenderbuffers(1, &storage_);
        glBindRenderbuffer(GL_RENDERBUFFER, storage_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &name_);
        glBindFramebuffer(GL_FRAMEBUFFER, name_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    // Deleting the bound framebuffer makes GL fall back to the surface's own, so later drawing
    // goes there again.
    ~Framebuffer() {
        glDeleteFramebuffers(1, &name_);
        glDeleteRenderbuffers(1, &storage_);
    }

private:
    GLuint name_ = 0;
    GLuint storage_ = 0;
};

} // namespace

// The surface is made current while the first member is initialised, because the quad buffer and
// the samplers after it already create GL objects.
GlRenderer::GlRenderer(Surface& surface, Log& log)
    : surface_(madeCurrent(surface)), textures_(log), plainSampler_(makeSampler(GL_LINEAR)),
      mipmapSampler_(makeSampler(GL_LINEAR_MIPMAP_NEAREST)) {
    glDisable(GL_DITHER);
}

void GlRenderer::draw(const DrawList& list) {
    surface_.makeCurrent();
    textures_.tidy();
    const Size size = outputSize();
    const Transform toPixels = letterbox(list.view, size);
    textures_.setScale(toPixels.a);
    glClearColor(0, 0, 0, 1);
    render(list, {size, upsideDown(size) * toPixels});
}

namespace {

Transform stretchOf(const DrawList& list, Size size) {
    return {.a = size.width / list.view.width(), .d = size.height / list.view.height()};
}

} // namespace

Bitmap GlRenderer::capture(const DrawList& list, int width, int height) {
    surface_.makeCurrent();
    textures_.tidy();
    const Framebuffer framebuffer(width, height);
    const Size size(width, height);
    const Rect& view = list.view;
    const Transform stretch = stretchOf(list, size);
    // A picture to keep deserves its images at its own size, however small the screen is.
    const float onScreen = textures_.scale();
    // With 0.5 on the screen and 0.8 for the capture, the scale becomes 0.8. The screen's scale is
    // put back once the picture is rendered.
    textures_.setScale(std::max({onScreen, stretch.a, stretch.d}), true);
    glClearColor(0, 0, 0, 0);
    render(list, {size, upsideDown(size) * stretch * Transform{.tx = -view.left, .ty = -view.top}});
    textures_.setScale(onScreen);
    return readPixels(size);
}

void GlRenderer::prepareCapture(const DrawList& list, int width, int height) {
    const Transform stretch = stretchOf(list, Size(width, height));
    for (const DrawCall& call : list.calls)
        if (call.material.texture)
            textures_.requestLarger(*call.material.texture, std::max(stretch.a, stretch.d));
}

Bitmap GlRenderer::screenshot() {
    surface_.makeCurrent();
    return readPixels(outputSize());
}

void GlRenderer::finish() {
    surface_.makeCurrent();
    glFinish();
}

void GlRenderer::render(const DrawList& list, const Target& target) {
    // All at once, so that they are decoded side by side.
    for (const DrawCall& call : list.calls)
        if (call.material.texture)
            textures_.request(*call.material.texture);

    glViewport(0, 0, static_cast<GLsizei>(target.size.width), static_cast<GLsizei>(target.size.height));
    // glClear obeys the scissor, which may still hold the last clip of the previous picture.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    quads_.fill(list.quads);
    drawCalls_ = 0;
    for (const DrawCall& call : std::span(list.calls).subspan(firstVisibleCall(list, target)))
        drawCall(list, call, target);
}

// Searches from the last call backwards for a solid upright quad that covers the whole view, and
// skips the calls before it. If call 3 of 0 to 4 has one, only 3 and 4 are drawn. Call 0 goes
// untested, as it is the answer anyway when none is found. One such quad is enough even if others
// in its call are translucent: blended at full alpha, it still replaces what is below.
std::size_t GlRenderer::firstVisibleCall(const DrawList& list, const Target& target) {
    const Rect screen = wholePixels(target.toPixels.apply(list.view));
    const auto fillsScreen = [&](const Rect& area) {
        return wholePixels(target.toPixels.apply(area)).intersected(screen) == screen;
    };
    for (std::size_t i = list.calls.size(); i-- > 1;) {
        const Material& material = list.calls[i].material;
        for (const Quad& quad : quadsOf(list, list.calls[i]))
            if (const Rect area = uprightArea(quad); area.contains(list.view.center()) && fillsScreen(area) &&
                                                     fillsScreen(material.clip) &&
                                                     hidesBackground(material, {&quad, 1}))
                return i;
    }
    return 0;
}

void GlRenderer::drawCall(const DrawList& list, const DrawCall& call, const Target& target) {
    const Material& material = call.material;
    const auto quads = quadsOf(list, call);
    if (material.texture) {
        const GlTexture& texture = textures_.get(*material.texture);
        if (!texture.name)
            return;
        const bool shrunk = texture.hasMipmaps && needsMipmaps(quads, texture.texels, target.toPixels.a);
        glBindTexture(GL_TEXTURE_2D, texture.name);
        glBindSampler(0, shrunk ? mipmapSampler_ : plainSampler_);
    }
    if (hidesBackground(material, quads))
        glDisable(GL_BLEND);
    else
        blendWith(material.blend);
    clipTo(wholePixels(target.toPixels.apply(material.clip)));
    // Takes 0 to -1 and the full extent to 1: at a width of 800, 2 / 800 * 800 - 1 = 1.
    const Transform pixelsToClip{.a = 2 / target.size.width, .d = 2 / target.size.height, .tx = -1, .ty = -1};
    shader(material).use(pixelsToClip * target.toPixels);
    quads_.draw(call.firstQuad, call.quadCount);
    ++drawCalls_;
}

// Alpha 255 at all four corners means 255 in between too, since colours are interpolated. A
// damaged texture keeps isOpaque false, so it does not count as hiding anything.
bool GlRenderer::hidesBackground(const Material& material, std::span<const Quad> quads) {
    const auto isSolid = [](const Quad& quad) {
        return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
    };
    return material.blend == BlendMode::normal && (!material.texture || textures_.get(*material.texture).isOpaque) &&
           std::ranges::all_of(quads, isSolid);
}

const Shader& GlRenderer::shader(const Material& material) {
    const bool textured = material.texture != nullptr;
    // The two flags serve as indices 0 and 1. A program is compiled on first use, so a driver's
    // refusal is thrown in the middle of a picture.
    auto& variant = shaders_[textured][material.greyscale];
    if (!variant)
        variant.emplace(textured, material.greyscale);
    return *variant;
}

} // namespace desktop
