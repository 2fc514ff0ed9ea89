/*
 * Decodes PNG files with libpng into bands of premultiplied RGBA rows. The constructor reads the
 * header and sets up the conversions, and each call of `next` goes on from the row where the last
 * one stopped.
 */
#include "engine/files/PngReader.h"

#include "engine/files/Reading.h"

#include <png.h>

namespace engine {

namespace {

constexpr png_uint_32 longestSide = 8192;

std::FILE* openToDecode(const std::filesystem::path& path) {
    std::error_code ignored;
    Descriptor file = openToRead(path, {.limit = largestResource}, ignored);
    std::FILE* const stream = file.isOpen() ? ::fdopen(file.number(), "rb") : nullptr;
    // The stream now owns the descriptor and closes it. Without a stream, `file` still does.
    if (stream)
        file.release();
    return stream;
}

[[noreturn]] void failQuietly(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void premultiply(Pixel& pixel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scaled = [&](std::uint8_t part) { return static_cast<std::uint8_t>((part * pixel.a + 127) / 255); };
    if (pixel.a == 0)
        pixel = {};
    else if (pixel.a < 255)
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

} // namespace

PngReader::PngReader(const std::filesystem::path& path)
    : file_(openToDecode(path), std::fclose),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, [](png_structp, png_const_charp) {})),
      info_(png_create_info_struct(png_)) {
    if (file_ && info_)
        readHeader();
}

PngReader::~PngReader() {
    png_destroy_read_struct(&png_, &info_, nullptr);
}

void PngReader::readHeader() {
    // A failure lands here with `height_` still 0, as it is set last, so the reader counts as not
    // open.
    if (setjmp(png_jmpbuf(png_)) != 0)
        return;
    png_init_io(png_, file_.get());
    png_set_user_limits(png_, longestSide, longestSide);
    // Every chunk has a checksum of its own. A second one over all the pixels takes a third of the time.
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png_, info_);
    // Together these turn palettes, greys and 16-bit parts into four bytes a pixel, the layout of
    // `Pixel`. Alpha 255 is added only where the file has none.
    png_set_expand(png_);
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
}

std::optional<Bitmap> PngReader::next(int rows) {
    if (!isOpen())
        return std::nullopt;
    const int left = height_ - rowsRead_;
    // Each pass of an interlaced file runs over all rows, so they must be in one band. Otherwise
    // 250 rows asked for by 100 come as 100, 100 and 50, then as empty bands.
    Bitmap band(width_, passes_ > 1 ? left : std::min(rows, left));
    if (!readRows(band))
        return std::nullopt;
    rowsRead_ += band.height;
    for (Pixel& pixel : band.pixels)
        premultiply(pixel);
    return band;
}

bool PngReader::readRows(Bitmap& band) {
    // The jump must be set anew here, since the one set in `readHeader` ended when that returned.
    if (setjmp(png_jmpbuf(png_)) != 0)
        return false;
    // Later passes fill in the same rows, so the colours may be multiplied only after the last.
    for (int pass = 0; pass < passes_; ++pass)
        for (int y = 0; y < band.height; ++y)
            png_read_row(png_, reinterpret_cast<png_bytep>(&band.at(0, y)), nullptr);
    return true;
}

} // namespace engine
