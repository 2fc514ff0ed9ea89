/*
 * Fills GL textures from PNG files or from bitmaps in memory. A file is read in bands, and each
 * band is halved again and again to fill its rows of the smaller levels before the next is read,
 * so the whole picture is never held here at once. A bitmap gets a single level, whose rows can be
 * replaced later. The upload helpers write to whichever texture is bound, so allocating or binding
 * comes first.
 */
#include "desktop/gl/GlTexture.h"

#include "desktop/gl/ShrunkPngReader.h"

#include <GLES3/gl3.h>
#include <bit>

namespace desktop {

using engine::Bitmap;
using engine::Pixel;

namespace {

/// Smaller levels would blend the neighbouring frames of a sheet into each other.
constexpr int mostLevels = 4;
/// A file goes to OpenGL in bands that stay in the processor's cache. They halve evenly for every level.
constexpr int bandRows = 4 << mostLevels;

/// Two parts at a time, each with a byte of room for its sum.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Four bytes and the 2 add up to at most 1022, which stays within 16 bits. The 2 rounds to
    // nearest: 0, 0, 1, 1 gives 4 >> 2 = 1 rather than 0. The mask then drops the bits that the
    // shift moved into the spare bytes.
    constexpr std::uint32_t alternate = 0x00ff00ff;
    const auto twoParts = [&](int shift) {
        const auto parts = [&](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & alternate; };
        return ((parts(a) + parts(b) + parts(c) + parts(d) + 0x00020002) >> 2 & alternate) << shift;
    };
    return std::bit_cast<Pixel>(twoParts(0) | twoParts(8));
}

// An odd last row or column is left out, so 5 by 3 becomes 2 by 1, the size that GL expects of the
// next level.
Bitmap halved(const Bitmap& source) {
    Bitmap half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &source.at(0, 2 * y);
        const Pixel* lower = &source.at(0, 2 * y + 1);
        Pixel* result = &half.at(0, y);
        for (int x = half.width; x > 0; --x, upper += 2, lower += 2)
            *result++ = mean(upper[0], upper[1], lower[0], lower[1]);
    }
    return half;
}

GLuint allocate(int width, int height, int levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    return name;
}

void upload(int level, int top, int width, int rows, const Pixel* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void uploadBand(Bitmap band, int top, int levels) {
    // Bands start at multiples of 64, so the shift is exact: row 64 lands at row 8 of level 3. A
    // last band of 5 rows gives 5, 2, 1 and then 0 rows, where the loop ends.
    for (int level = 0; level < levels && band.height > 0; ++level) {
        upload(level, top >> level, band.width, band.height, band.pixels.data());
        if (level + 1 < levels)
            band = halved(band);
    }
}

} // namespace

GlTexture GlTexture::fromFile(const std::filesystem::path& file, float scale) {
    ShrunkPngReader png(file, scale);
    if (!png.isOpen())
        return {};
    const auto shorterSide = static_cast<unsigned>(std::min(png.width(), png.height()));
    // Stops before a side would reach 0: a shorter side of 5 has bit width 3, for sides of 5, 2
    // and 1.
    const int levels = std::min(mostLevels, static_cast<int>(std::bit_width(shorterSide)));
    GlTexture texture{.name = allocate(png.width(), png.height(), levels),
                      .isOpaque = true,
                      .hasMipmaps = true,
                      .texels = {static_cast<float>(png.width()), static_cast<float>(png.height())}};
    for (int top = 0; top < png.height();) {
        auto band = png.next(bandRows);
        if (!band) {
            // A file that breaks off midway gives up its half-filled texture and counts as
            // damaged.
            glDeleteTextures(1, &texture.name);
            return {};
        }
        texture.isOpaque = texture.isOpaque && std::ranges::all_of(band->pixels, [](Pixel p) { return p.a == 255; });
        const int bottom = top + band->height;
        uploadBand(std::move(*band), std::exchange(top, bottom), levels);
    }
    // Bound in this context, it would outlive its deletion in another.
    glBindTexture(GL_TEXTURE_2D, 0);
    // Waits for the uploads, so that another context cannot draw the texture before they are
    // complete.
    glFinish();
    return texture;
}

GlTexture GlTexture::fromBitmap(const Bitmap& bitmap) {
    const GlTexture texture{.name = allocate(bitmap.width, bitmap.height, 1),
                            .texels = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
    texture.update(bitmap, {0, bitmap.height});
    return texture;
}

// The end row is exclusive: 10 to 12 replaces rows 10 and 11. The bitmap must be as wide as the
// texture.
void GlTexture::update(const Bitmap& bitmap, engine::Texture::Rows rows) const {
    glBindTexture(GL_TEXTURE_2D, name);
    upload(0, rows.begin, bitmap.width, rows.end - rows.begin, &bitmap.at(0, rows.begin));
}

} // namespace desktop
