#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Colour parts are multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// Pixels in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Reads only the header. Nothing when the file is missing, no PNG, or larger than a texture can be.
std::optional<Size> readPngSize(const std::filesystem::path& path);
/// Nothing where `readPngSize` gives nothing, or when the file is damaged. Safe on any thread.
std::optional<Bitmap> readPng(const std::filesystem::path& path);
std::string encodePng(Bitmap bitmap);

} // namespace engine
