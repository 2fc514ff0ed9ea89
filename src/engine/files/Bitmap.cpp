#include "engine/files/Bitmap.h"

#include "engine/files/PngReader.h"

#include <png.h>
#include <stdexcept>

namespace engine {

namespace {

void unpremultiply(Pixel& pixel) {
    if (pixel.a == 255 || pixel.a == 0)
        return;
    for (std::uint8_t* part : {&pixel.r, &pixel.g, &pixel.b})
        *part = static_cast<std::uint8_t>(std::min(255, (*part * 255 + pixel.a / 2) / pixel.a));
}

} // namespace

std::optional<Size> readPngSize(const std::filesystem::path& path) {
    const PngReader png(path);
    return png.isOpen() ? std::optional(Size(png.width(), png.height())) : std::nullopt;
}

std::optional<Bitmap> readPng(const std::filesystem::path& path) {
    PngReader png(path);
    return png.next(png.height());
}

std::string encodePng(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels)
        unpremultiply(pixel);
    png_image png{.version = PNG_IMAGE_VERSION};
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
