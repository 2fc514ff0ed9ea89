/*
 * Turns PNG files into 32-bit pixels and back, and measures, cuts and tints them. The pixels sit
 * row by row in one vector that cairo surfaces share, so drawing on a surface changes the bitmap
 * itself. Alpha is divided out of the colours only on the way to a PNG file.
 */
#include "art/Bitmap.h"

#include "engine/files/Bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <stdexcept>

namespace art {
namespace {

// Undoes the premultiplying, rounded to the nearest: alpha 128 with red 64 gives (64 * 255 + 64) /
// 128 = 128. Alpha 0 must leave early, as it would divide by zero.
std::uint32_t straightAlpha(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto part = [&](int shift) {
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | part(16) | part(8) | part(0);
}

} // namespace

Bitmap Bitmap::readPng(const std::string& file) {
    const std::optional<engine::Bitmap> image = engine::readPng(file);
    if (!image)
        throw std::runtime_error(fmt::format("{} isn't a PNG image that can be read", file));
    Bitmap result(image->width, image->height);
    std::ranges::transform(image->pixels, result.pixels_.begin(), [](engine::Pixel pixel) {
        return std::uint32_t{pixel.a} << 24 | std::uint32_t{pixel.r} << 16 | std::uint32_t{pixel.g} << 8 | pixel.b;
    });
    return result;
}

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
    constexpr int cairoLimit = 32767;
    if (std::min(width, height) < 1 || std::max(width, height) > cairoLimit)
        throw std::runtime_error(fmt::format("a picture can't be {} x {} pixels", width, height));
    pixels_.resize(index(0, height));
}

Box Bitmap::inkBox(int margin) const {
    // Starts inside out, so the first pixel with ink sets every edge. right and bottom lie one
    // past the ink, which leaves right at 0 only when there is none.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    if (right == 0)
        return {};
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    return {left, top, std::min(width_, right + margin) - left, std::min(height_, bottom + margin) - top};
}

Bitmap Bitmap::cut(Box part) const {
    // Starts all clear, and the loops copy only where the part and the bitmap overlap. An empty
    // part throws here.
    Bitmap result(part.width, part.height);
    for (int y = std::max(0, part.y); y < std::min(height_, part.bottom()); ++y)
        for (int x = std::max(0, part.x); x < std::min(width_, part.right()); ++x)
            result.at(x - part.x, y - part.y) = at(x, y);
    return result;
}

Bitmap Bitmap::tinted(Color tint) const {
    Bitmap result = *this;
    for (std::uint32_t& pixel : result.pixels_) {
        const auto part = [&](int shift, float factor) {
            // The pixels are premultiplied, so the tint's alpha scales the colours as well as the
            // alpha.
            return static_cast<std::uint32_t>(static_cast<float>(pixel >> shift & 255) * factor * tint.a) << shift;
        };
        pixel = part(24, 1) | part(16, tint.r) | part(8, tint.g) | part(0, tint.b);
    }
    return result;
}

Bitmap::Surface Bitmap::surface() const {
    // cairo asks for a mutable pointer and copies nothing; destroying the surface leaves the
    // pixels alone.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
            cairo_surface_destroy};
}

std::string Bitmap::png() const {
    std::vector<std::uint32_t> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), straightAlpha);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width_),
                    .height = png_uint_32(height_),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound; the write sets size to the bytes really used, and the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return bytes.substr(0, size);
}

} // namespace art
