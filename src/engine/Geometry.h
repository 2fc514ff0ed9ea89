#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float radians(float angle) {
    return angle * std::numbers::pi_v<float> / 180;
}

constexpr float degrees(float angle) {
    return angle * 180 / std::numbers::pi_v<float>;
}

/// A position or a direction. x grows to the right and y downwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any kind of number, so that layout arithmetic needs no casts.
    constexpr Point(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::hypot(x, y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(double width, double height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle, by its edges.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    static constexpr Rect around(Point center, Size size) {
        return at({center.x - size.width / 2, center.y - size.height / 2}, size);
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// Has no area where the two don't overlap.
    constexpr Rect intersected(const Rect& other) const {
        const float x = std::max(left, other.left);
        const float y = std::max(top, other.top);
        return {x, y, std::max(x, std::min(right, other.right)), std::max(y, std::min(bottom, other.bottom))};
    }
    constexpr Rect grown(float margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `rotation` degrees, then moves to `position`.
    static Transform placed(Point position, float rotation = 0, Point scale = {1, 1}) {
        if (rotation == 0)
            return {scale.x, 0, 0, scale.y, position.x, position.y};
        const float sine = std::sin(radians(rotation));
        const float cosine = std::cos(radians(rotation));
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const {
        const float width = std::abs(a) * rect.width() + std::abs(c) * rect.height();
        const float height = std::abs(b) * rect.width() + std::abs(d) * rect.height();
        return Rect::around(apply(rect.center()), {width, height});
    }

    constexpr float determinant() const { return a * d - b * c; }

    /// A transform that flattens the plane has no inverse, and gives the identity.
    constexpr Transform inverse() const {
        const float det = determinant();
        if (det == 0)
            return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace engine
