#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace art {

using engine::Color;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Transform;

/// A rectangle of whole pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }

    friend bool operator==(const Box&, const Box&) = default;
};

/// Pixels as cairo keeps them: 0xAARRGGBB, premultiplied.
class Bitmap {
public:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    Bitmap() = default;
    /// All clear.
    Bitmap(int width, int height);
    /// Throws, naming the file, unless it is a PNG image.
    static Bitmap readPng(const std::string& file);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {double(width_), double(height_)}; }
    Box box() const { return {0, 0, width_, height_}; }

    std::uint32_t& at(int x, int y) { return pixels_[index(x, y)]; }
    std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }

    /// The box around every pixel that isn't clear, with `margin` around it as far as the bitmap goes. Empty when
    /// all is clear.
    Box inkBox(int margin = 0) const;
    /// What lies outside the bitmap comes out clear.
    Bitmap cut(Box part) const;
    Bitmap tinted(Color tint) const;

    /// A view of the pixels, which must not outlive them.
    Surface surface() const;
    /// A PNG file with straight alpha, compressed for speed.
    std::string png() const;

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace art
