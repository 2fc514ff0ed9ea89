/*
 * Polygon geometry that rests on one test, `bend`, whose sign tells which way three points turn.
 * The area, the hull and the ears all count clockwise as positive, so `triangulate` first brings
 * its corners into that order.
 */
#include "engine/physics/Polygon.h"

namespace engine {

namespace {

/// Positive where the way from `a` through `b` to `c` bends clockwise.
double bend(Point a, Point b, Point c) {
    // Widened before subtracting, to keep the digits that floats would lose. (0, 0), (1, 0), (1,
    // 1) gives 1 * 1 - 0 * 1 = 1.
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

bool isEar(const Triangle& triangle, const std::vector<Point>& corners) {
    const auto [a, b, c] = triangle;
    const auto inTheWay = [a = a, b = b, c = c](Point p) {
        // A point on an edge is in the way too; one that coincides with a corner isn't.
        return p != a && p != b && p != c && bend(a, b, p) >= 0 && bend(b, c, p) >= 0 && bend(c, a, p) >= 0;
    };
    return bend(a, b, c) > 0 && std::ranges::none_of(corners, inTheWay);
}

} // namespace

double signedArea(const std::vector<Point>& corners) {
    double twice = 0;
    for (std::size_t i = 2; i < corners.size(); ++i)
        twice += bend(corners[0], corners[i - 1], corners[i]);
    return twice / 2;
}

std::vector<Point> convexHull(std::vector<Point> points) {
    std::ranges::sort(points, [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<Point> hull;
    for (int side = 0; side < 2 && !points.empty(); ++side) {
        const std::size_t first = hull.size();
        for (const Point point : points) {
            // Zero is dropped as well, which removes corners on a straight edge. `first` protects
            // what the other side has built.
            while (hull.size() >= first + 2 && bend(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // Each side ends where the other begins; a single point thus gives an empty hull.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

std::vector<Triangle> triangulate(std::vector<Point> corners) {
    if (signedArea(corners) < 0)
        std::ranges::reverse(corners);
    std::vector<Triangle> triangles;
    for (std::size_t i = 0, failures = 0; corners.size() >= 3; ++i) {
        const std::size_t count = corners.size();
        i %= count;
        const Triangle triangle{corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]};
        const bool flat = bend(triangle[0], triangle[1], triangle[2]) == 0;
        if (flat || isEar(triangle, corners)) {
            if (!flat)
                triangles.push_back(triangle);
            // A flat corner goes without leaving a triangle, as it encloses nothing.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            failures = 0;
        } else if (++failures > count) {
            // More failures than corners means a full round without an ear.
            return {};
        }
    }
    return triangles;
}

} // namespace engine
