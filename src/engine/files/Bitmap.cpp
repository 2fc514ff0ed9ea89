#include "engine/files/Bitmap.h"

#include <png.h>
#include <stdexcept>

namespace engine {

namespace {

constexpr png_uint_32 longestSide = 8192;

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    bool open(const std::filesystem::path& path) {
        return png_image_begin_read_from_file(this, path.c_str()) && width <= longestSide && height <= longestSide;
    }
};

void premultiply(Pixel& pixel) {
    const auto scaled = [&](std::uint8_t part) { return static_cast<std::uint8_t>((part * pixel.a + 127) / 255); };
    if (pixel.a == 0)
        pixel = {};
    else if (pixel.a < 255)
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void unpremultiply(Pixel& pixel) {
    if (pixel.a == 255 || pixel.a == 0)
        return;
    for (std::uint8_t* part : {&pixel.r, &pixel.g, &pixel.b})
        *part = static_cast<std::uint8_t>(std::min(255, (*part * 255 + pixel.a / 2) / pixel.a));
}

} // namespace

std::optional<Size> readPngSize(const std::filesystem::path& path) {
    Png png;
    if (!png.open(path))
        return std::nullopt;
    return Size(png.width, png.height);
}

std::optional<Bitmap> readPng(const std::filesystem::path& path) {
    Png png;
    if (!png.open(path))
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    for (Pixel& pixel : bitmap.pixels)
        premultiply(pixel);
    return bitmap;
}

std::string encodePng(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels)
        unpremultiply(pixel);
    Png png;
    png.width = static_cast<png_uint_32>(bitmap.width);
    png.height = static_cast<png_uint_32>(bitmap.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    file.resize(size);
    return file;
}

} // namespace engine
