/*
 * Reads PNG files through `PngReader` and encodes bitmaps as PNG in memory. Encoding first divides
 * the colours by alpha, as PNG stores them unmultiplied, then lets libpng append its output to a
 * string.
 */
#include "engine/files/Bitmap.h"

#include "engine/files/PngReader.h"

#include <png.h>
#include <stdexcept>
#include <zlib.h>

namespace engine {

namespace {

void unpremultiply(Pixel& pixel) {
    if (pixel.a == 255 || pixel.a == 0)
        return;
    // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
    // 128. A part larger than its alpha would pass 255, hence the limit.
    for (std::uint8_t* part : {&pixel.r, &pixel.g, &pixel.b})
        *part = static_cast<std::uint8_t>(std::min(255, (*part * 255 + pixel.a / 2) / pixel.a));
}

void append(png_structp png, png_bytep bytes, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

/// libpng leaves it by a long jump when it fails, so it holds nothing that has a destructor.
bool write(const Bitmap& bitmap, png_structp png, png_infop info, std::string& file) {
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    // The flush does nothing but must be given: for a null one libpng takes its own, which expects
    // a `FILE`.
    png_set_write_fn(png, &file, append, [](png_structp) {});
    // The player waits for this. In flat drawings, runs of unchanged pixels are most of what a search would find.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&bitmap.at(0, y)));
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::optional<Size> readPngSize(const std::filesystem::path& path) {
    const PngReader png(path);
    return png.isOpen() ? std::optional(Size(png.width(), png.height())) : std::nullopt;
}

// A reader that didn't open has height 0, and `next` then gives nothing.
std::optional<Bitmap> readPng(const std::filesystem::path& path) {
    PngReader png(path);
    return png.next(png.height());
}

std::string encodePng(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels)
        unpremultiply(pixel);
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // `info` is also null when `png` couldn't be made. Both are freed before the throw, so a
    // failure leaks neither.
    const bool written = info && write(bitmap, png, info, file);
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::runtime_error("The picture can't be written as a PNG");
    return file;
}

} // namespace engine
