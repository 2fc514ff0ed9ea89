/*
 * Turns the solid part of a bitmap into a polygon with few corners. The edge loops in the area are
 * walked pixel by pixel, the one that encloses most is kept, and corners close to a line between
 * others are dropped. For a frame, the corners are then mapped from the texture's pixels into the
 * frame's area.
 */
#include "engine/display/outline.h"

#include "engine/display/Texture.h"
#include "engine/physics/Polygon.h"

namespace engine {

namespace {

constexpr int solidAlpha = 128;

/// Follows the edges between solid and clear pixels.
class EdgeWalker {
public:
    EdgeWalker(const Bitmap& bitmap, const Rect& area)
        : bitmap_(bitmap), left_(static_cast<int>(std::lround(area.left))),
          top_(static_cast<int>(std::lround(area.top))), width_(static_cast<int>(std::lround(area.right)) - left_),
          height_(static_cast<int>(std::lround(area.bottom)) - top_),
          topWalked_(static_cast<std::size_t>(width_) * height_) {}

    std::vector<Point> largestLoop() {
        std::vector<Point> largest;
        double largestArea = 0;
        // A loop is entered at a top edge that no earlier walk has passed, so none is walked
        // twice. Loops around holes run the other way, so their signed area is negative and they
        // never win.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (isSolid(x, y) && !isSolid(x, y - 1) && !topWalked_[index(x, y)])
                    if (auto loop = walk(x, y); signedArea(loop) > largestArea) {
                        largestArea = signedArea(loop);
                        largest = std::move(loop);
                    }
        return largest;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    // What lies outside the area counts as clear, so a patch that the border cuts off still gets a
    // closed loop.
    bool isSolid(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && bitmap_.at(left_ + x, top_ + y).a >= solidAlpha;
    }

    /// From the top-left corner of a pixel, with solid on the right hand, back to that corner.
    std::vector<Point> walk(int startX, int startY) {
        std::vector<Point> corners;
        int x = startX, y = startY, dx = 1, dy = 0;
        // `x` and `y` name a corner between pixels. The start can also be passed with another
        // heading, where pixels touch diagonally, so the heading must match too.
        do {
            if (dx == 1)
                topWalked_[index(x, y)] = true;
            x += dx, y += dy;
            // The pixel ahead on the right (1) or left (-1). With heading (1, 0) these are (x, y)
            // and (x, y - 1). The sums are 0 or -2, so halving is exact.
            const auto isSolidAhead = [&](int side) {
                return isSolid(x + (dx - side * dy - 1) / 2, y + (dy + side * dx - 1) / 2);
            };
            // The right is asked first, so the walk doesn't cross to a pixel that touches only at
            // a corner. A lone pixel at (0, 0) gives (1, 0), (1, 1), (0, 1), (0, 0).
            if (const int turn = !isSolidAhead(1) ? 1 : isSolidAhead(-1) ? -1 : 0; turn != 0) {
                corners.emplace_back(x, y);
                dx = -turn * std::exchange(dy, turn * dx);
            }
        } while (x != startX || y != startY || dx != 1);
        return corners;
    }

    const Bitmap& bitmap_;
    int left_, top_, width_, height_;
    std::vector<bool> topWalked_;
};

float distanceFromSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    const float squared = along.x * along.x + along.y * along.y;
    // The ends coincide when `simplified` makes its first split, which spans the whole loop. The
    // distance is then that from the point itself.
    const float share = squared > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.f, 1.f) : 0;
    return (offset - along * share).length();
}

/// Splits the loop at the corner that is furthest from it, again and again, until all are within `tolerance`.
std::vector<Point> simplified(const std::vector<Point>& loop, float tolerance) {
    std::vector<Point> kept;
    // A stack of the ends of stretches still to be settled, the nearest on top. The loop's size
    // stands for its first corner again.
    std::vector<std::size_t> ends{loop.size()};
    for (std::size_t start = 0; start < loop.size();) {
        std::size_t furthest = start;
        float distance = tolerance;
        for (std::size_t i = start + 1; i < ends.back(); ++i)
            if (const float d = distanceFromSegment(loop[i], loop[start], loop[ends.back() % loop.size()]);
                d > distance)
                furthest = i, distance = d;
        if (furthest != start) {
            ends.push_back(furthest);
        } else {
            kept.push_back(loop[std::exchange(start, ends.back())]);
            ends.pop_back();
        }
    }
    return kept;
}

} // namespace

std::vector<Point> traceOutline(const Bitmap& bitmap, const Rect& area, float coarseness) {
    // For a patch of 10 by 4 and a coarseness of 4, two opposite corners remain, as the others lie
    // 3.7 from the line between them. That encloses nothing, so the tolerance drops to 2 and all
    // four stay.
    auto loop = EdgeWalker(bitmap, Rect::at({}, Size(bitmap.width, bitmap.height)).intersected(area)).largestLoop();
    // A patch that is smaller than the coarseness would flatten to a line.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): halving is exact.
    for (float tolerance = std::min(coarseness, 1024.f); tolerance >= 0.5f; tolerance /= 2)
        if (auto outline = simplified(loop, tolerance); signedArea(outline) > signedArea(loop) / 2)
            return outline;
    return loop;
}

std::vector<Point> traceOutline(const Frame& frame, float coarseness) {
    if (!frame.texture)
        return {};
    const Bitmap bitmap = readPng(frame.texture->file()).value_or(frame.texture->bitmap());
    // `uv` holds fractions of the texture: 0.25 to 0.5 of a width of 200 are the pixels 50 to 100.
    const Rect pixels = Transform::placed({}, 0, Point(bitmap.width, bitmap.height)).apply(frame.uv);
    auto outline = traceOutline(bitmap, pixels, coarseness);
    const Transform toPicture =
        Transform::placed({frame.area.left, frame.area.top}, 0,
                          {frame.area.width() / pixels.width(), frame.area.height() / pixels.height()});
    for (Point& corner : outline)
        corner = toPicture.apply(corner);
    return outline;
}

} // namespace engine
