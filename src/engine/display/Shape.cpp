/*
 * Draws an upright rectangle with square corners as one plain quad, and anything else as a smooth
 * polygon. `trace` supplies the polygon's corners, and the stroke follows the same outline in both
 * cases.
 */
#include "engine/display/Shape.h"

#include "engine/display/Painter.h"

namespace engine {

namespace {

constexpr int mostStepsPerCorner = 24;
using Outline = std::array<Point, 4 * (mostStepsPerCorner + 1)>;

/// Traces the edge clockwise into `outline`, with as many points as the corners' size on screen calls for.
std::span<const Point> trace(Size size, float radius, float pixelsPerUnit, Outline& outline) {
    // A radius of 16 pixels gets 4 * 1.5 + 1 = 7 steps for each corner. Radius 0 gets none, which
    // leaves a single point there.
    const float wanted = std::min(std::sqrt(radius * pixelsPerUnit) * 1.5f + 1, float(mostStepsPerCorner));
    const int steps = wanted > 1 ? static_cast<int>(wanted) : 0;
    const Rect inner = Rect::around({}, size).grown(-radius);
    const std::array<Point, 4> centers{
        {{inner.right, inner.bottom}, {inner.left, inner.bottom}, {inner.left, inner.top}, {inner.right, inner.top}}};
    // Where no straight side is left, as on a circle, one corner's arc ends where the next begins.
    // Such doubles are dropped, because an edge without length has no direction for the mitre.
    constexpr float same = 1e-3f;
    std::size_t count = 0;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= steps; ++step) {
            const float angle = radians(90.f * corner + 90.f * step / std::max(steps, 1));
            const Point point = centers[corner] + Point(std::cos(angle), std::sin(angle)) * radius;
            if (count == 0 || ((point - outline[count - 1]).length() > same && (point - outline[0]).length() > same))
                outline[count++] = point;
        }
    return {outline.data(), count};
}

} // namespace

void Shape::draw(Painter& painter, const Brush& brush) {
    // Half the shorter side is the most a corner can take before the arcs' centres would cross.
    const float radius = std::max(0.f, std::min({cornerRadius, size.width / 2, size.height / 2}));
    // Upright edges are sharpest without smoothing, and leave no seam between neighbours.
    const bool plain = radius == 0 && brush.transform.b == 0 && brush.transform.c == 0;
    if (plain)
        painter.rectangle(brush.tinted(fillColor), Rect::around({}, size));
    if (plain && strokeWidth <= 0)
        return;
    Outline storage;
    const auto outline = trace(size, radius, brush.scale() * painter.pixelsPerUnit(), storage);
    if (!plain)
        painter.polygon(brush.tinted(fillColor), outline);
    painter.stroke(brush.tinted(strokeColor), outline, strokeWidth, true);
}

} // namespace engine
