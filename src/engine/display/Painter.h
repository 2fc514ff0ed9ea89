#pragma once

#include "engine/display/DrawList.h"
#include "engine/display/Frame.h"

#include <span>

namespace engine {

class GlyphAtlas;

/// What an object inherits from the groups around it, with its own properties applied.
struct Brush {
    /// From the object's own space to content units.
    Transform transform;
    Color color;
    BlendMode blend = BlendMode::normal;
    bool greyscale = false;
    Rect clip;

    Brush tinted(Color tint) const { return {transform, color * tint, blend, greyscale, clip}; }
    /// How many content units one of the object's own covers.
    float scale() const { return std::sqrt(std::abs(transform.determinant())); }
};

/// Fills a draw list, joining neighbouring quads into one call and leaving out what can't be seen.
class Painter {
public:
    /// Empties `list`, keeping its memory.
    Painter(DrawList& list, const Rect& view, float pixelsPerUnit, GlyphAtlas& glyphs);

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    GlyphAtlas& glyphs() const { return glyphs_; }

    void rectangle(const Brush& brush, const Rect& area, Texture* texture = nullptr, const Rect& uv = {});
    /// A frame centred on the brush's origin.
    void frame(const Brush& brush, const Frame& frame) {
        if (frame.texture)
            rectangle(brush, frame.area, frame.texture.get(), frame.uv);
    }
    /// A convex polygon, clockwise, with smooth edges.
    void polygon(const Brush& brush, std::span<const Point> corners);
    /// A smooth line of the given width through the points.
    void stroke(const Brush& brush, std::span<const Point> points, float width, bool closed);

private:
    /// A strip along the points, between two distances to their left, fading from one colour to the other.
    void band(const Brush& brush, std::span<const Point> points, bool closed, float from, float to, Pixel fromColor,
              Pixel toColor);
    void add(const Brush& brush, Texture* texture, const Quad& quad);
    float halfPixel(const Brush& brush) const;

    DrawList& list_;
    float pixelsPerUnit_;
    GlyphAtlas& glyphs_;
};

} // namespace engine
