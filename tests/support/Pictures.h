/*
 * Gives picture tests named colours, a pixel matcher with some tolerance, a four-colour bitmap and
 * a way to save one as a PNG.
 */
#pragma once

#include "engine/display/Texture.h"
#include "engine/files/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace engine {

// Has to stay in the namespace of Pixel, where GoogleTest finds it by argument-dependent lookup
// when it prints a failed match.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

} // namespace engine

namespace support {

inline constexpr engine::Pixel clear{}, black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255},
    green{0, 255, 0, 255}, blue{0, 0, 255, 255};

/// Allows for the rounding of a renderer.
inline auto looksLike(engine::Pixel wanted) {
    using engine::Pixel;
    // The sums are ints, so a wanted 0 allows -2 to 2 and a wanted 255 allows 253 to 257, without
    // wrapping round.
    const auto near = [&](std::uint8_t Pixel::*part) {
        return testing::Field(part, testing::AllOf(testing::Ge(wanted.*part - 2), testing::Le(wanted.*part + 2)));
    };
    return testing::AllOf(near(&Pixel::r), near(&Pixel::g), near(&Pixel::b), near(&Pixel::a));
}

/// A square of four colours, from the top left to the bottom right.
inline engine::Bitmap quarters(int side, std::array<engine::Pixel, 4> colors = {red, green, blue, white}) {
    engine::Bitmap bitmap(side, side);
    // The index is 0 at the top left, 1 at the top right, 2 at the bottom left and 3 at the bottom
    // right.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            bitmap.at(x, y) = colors[2 * (y >= side / 2) + (x >= side / 2)];
    return bitmap;
}

inline void writePng(const engine::Files& files, std::string_view name, const engine::Bitmap& bitmap) {
    // A failed assertion returns from this function alone, and the calling test goes on.
    ASSERT_FALSE(files.write(name, encodePng(bitmap), engine::Folder::temporary));
}

} // namespace support
