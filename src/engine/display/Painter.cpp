/*
 * Turns rectangles, polygons and strokes into coloured quads for a draw list. The shapes all end
 * in `add`, which opens a new call when the material changes and otherwise extends the last one.
 * Smooth edges need no help from the renderer: `band` lays strips that fade to nothing over a
 * pixel's width, and `mitre` keeps neighbouring strips joined at the bends.
 */
#include "engine/display/Painter.h"

namespace engine {

namespace {

/// Touch areas are kept at 1% opacity. Nobody can see them, so they aren't worth filling.
constexpr float faintest = 0.0101f;

// Colour parts are scaled by alpha, so that an all-zero pixel is a proper end for a fade. Red at
// alpha 0.5 gives 127.5, rounded to {128, 0, 0, 128}.
Pixel premultiplied(Color color) {
    // Most of what is drawn is untinted and opaque.
    if (color == Color{})
        return {255, 255, 255, 255};
    // NaN fails the comparison and becomes 0, so the cast in `byte` gets a value that fits.
    const auto unit = [](float part) { return part > 0 ? std::min(part, 1.f) : 0.f; };
    const float alpha = unit(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far cheaper than lround.
    const auto byte = [](float part) { return static_cast<std::uint8_t>(part + 0.5f); };
    return {byte(unit(color.r) * alpha), byte(unit(color.g) * alpha), byte(unit(color.b) * alpha), byte(alpha)};
}

// A unit vector, or zero when the points coincide, which avoids dividing by zero. With y pointing
// down, a path to the right, (1, 0), has (0, -1) as its left.
Point leftOf(Point from, Point to) {
    const Point along = to - from;
    const float length = along.length();
    return length > 0 ? Point(along.y, -along.x) * (1 / length) : Point();
}

/// How far, and which way, a point moves when the path through it is shifted one unit to its left.
Point mitre(std::span<const Point> points, std::size_t i, bool closed) {
    const std::size_t count = points.size();
    const Point before = leftOf(points[(i + count - 1) % count], points[i]);
    const Point after = leftOf(points[i], points[(i + 1) % count]);
    // The ends of an open path have one neighbour, so the direction taken from the wrapped index
    // is dropped.
    if (!closed && (i == 0 || i == count - 1))
        return i == 0 ? after : before;
    // For a right turn from (1, 0) to (0, 1), the middle is (0.5, -0.5) and its squared length
    // 0.5, which gives (1, -1): one unit from both edges.
    const Point middle = (before + after) * 0.5f;
    // The floor keeps a hairpin bend from growing a spike.
    return middle * (1 / std::max(middle.x * middle.x + middle.y * middle.y, 0.1f));
}

} // namespace

Painter::Painter(DrawList& list, const Rect& view, float pixelsPerUnit, GlyphAtlas& glyphs)
    : list_(list), pixelsPerUnit_(pixelsPerUnit), glyphs_(glyphs) {
    list.view = view;
    list.quads.clear();
    list.calls.clear();
}

void Painter::rectangle(const Brush& brush, const Rect& area, Texture* texture, const Rect& uv) {
    const Transform& place = brush.transform;
    if (brush.color.a < faintest || !place.apply(area).overlaps(brush.clip))
        return;
    const Pixel color = premultiplied(brush.color);
    // Only the corner takes the translation. The sides are directions, so the matrix columns alone
    // turn and scale them.
    const Point corner = place.apply(Point(area.left, area.top));
    const Point across = Point(place.a, place.b) * area.width();
    const Point down = Point(place.c, place.d) * area.height();
    add(brush, texture,
        {{{corner, {uv.left, uv.top}, color},
          {corner + across, {uv.right, uv.top}, color},
          {corner + across + down, {uv.right, uv.bottom}, color},
          {corner + down, {uv.left, uv.bottom}, color}}});
}

void Painter::polygon(const Brush& brush, std::span<const Point> corners) {
    if (brush.color.a < faintest || corners.size() < 3)
        return;
    const Pixel color = premultiplied(brush.color);
    const float fringe = halfPixel(brush);
    // Left is outwards on a clockwise polygon, so subtracting pulls each corner half a pixel in,
    // to where the fringe starts.
    const auto inner = [&](std::size_t i) {
        return Vertex{brush.transform.apply(corners[i] - mitre(corners, i, true) * fringe), {}, color};
    };
    // A fan from corner 0, two triangles to a quad. Five corners give 0-1-2-3 and 0-3-4-4, whose
    // second half is empty.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2)
        add(brush, nullptr, {inner(0), inner(i), inner(i + 1), inner(std::min(i + 2, corners.size() - 1))});
    band(brush, corners, true, -fringe, fringe, color, {});
}

void Painter::stroke(const Brush& brush, std::span<const Point> points, float width, bool closed) {
    if (brush.color.a < faintest || points.size() < 2 || width <= 0)
        return;
    const float fringe = halfPixel(brush);
    // A line thinner than a pixel grows fainter instead.
    const Pixel color = premultiplied(brush.color.withAlpha(brush.color.a * std::min(1.f, width / (2 * fringe))));
    // A stroke 4 pixels wide is solid up to 1.5 from its middle and gone at 2.5, so it is half
    // faded at its true edge, 2.
    const float core = std::max(width / 2 - fringe, 0.f);
    band(brush, points, closed, -core - 2 * fringe, -core, {}, color);
    band(brush, points, closed, -core, core, color, color);
    band(brush, points, closed, core, core + 2 * fringe, color, {});
}

void Painter::band(const Brush& brush, std::span<const Point> points, bool closed, float from, float to,
                   Pixel fromColor, Pixel toColor) {
    const auto shifted = [&](std::size_t i, float distance, Pixel color) {
        return Vertex{brush.transform.apply(points[i] + mitre(points, i, closed) * distance), {}, color};
    };
    // A closed path gets one more strip, from the last point to the first. An open one must not be
    // empty, or the unsigned subtraction would wrap; the callers check this.
    for (std::size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
        const std::size_t next = (i + 1) % points.size();
        add(brush, nullptr,
            {shifted(i, from, fromColor), shifted(next, from, fromColor), shifted(next, to, toColor),
             shifted(i, to, toColor)});
    }
}

inline void Painter::add(const Brush& brush, Texture* texture, const Quad& quad) {
    const Material material{texture, brush.blend, brush.greyscale, brush.clip};
    // Only the last call is compared, since joining an earlier one would change which quad covers
    // which. The call notes the index of its first quad, so it has to be opened before the quad is
    // stored.
    if (list_.calls.empty() || list_.calls.back().material != material)
        list_.calls.push_back({material, static_cast<std::uint32_t>(list_.quads.size())});
    ++list_.calls.back().quadCount;
    list_.quads.push_back(quad);
}

// In the object's own units: at scale 2 and 1.5 pixels per unit, 0.5 / 3. The floor keeps an
// object scaled to nothing from dividing by zero.
float Painter::halfPixel(const Brush& brush) const {
    return 0.5f / std::max(brush.scale() * pixelsPerUnit_, 1e-3f);
}

} // namespace engine
