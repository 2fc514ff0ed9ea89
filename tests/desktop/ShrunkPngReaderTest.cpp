/*
 * Writes a picture to the temporary folder as a PNG, reads it back shrunk through the reader and
 * compares the pixels. The shrink helper keeps asking for bands and appends their rows until the
 * reader's promised height is reached. The tests check the averaging, the rounding of the new
 * size, and that the size of the bands leaves no trace in the result.
 */
#include "desktop/gl/ShrunkPngReader.h"
#include "support/Pictures.h"
#include "support/TestRuntime.h"

namespace {

using namespace engine;
using namespace support;

struct Shrinking : testing::Test, TestRuntime {
    /// The whole picture, read in bands of that many rows.
    std::optional<Bitmap> shrink(const Bitmap& picture, float scale, int bandRows = 64) {
        writePng(runtime.files, "picture.png", picture);
        desktop::ShrunkPngReader reader(*runtime.files.path("picture.png", Folder::temporary), scale);
        Bitmap whole(reader.width(), 0);
        while (whole.height < reader.height()) {
            const auto band = reader.next(bandRows);
            // An empty band counts as failure too: it would add no rows, and the loop would never
            // end.
            if (!band || band->height == 0)
                return std::nullopt;
            whole.pixels.insert(whole.pixels.end(), band->pixels.begin(), band->pixels.end());
            whole.height += band->height;
        }
        return whole;
    }
};

TEST_F(Shrinking, EachNewPixelIsTheMeanOfWhatItCovers) {
    Bitmap stripes(4, 2);
    for (int x = 0; x < 4; ++x)
        stripes.at(x, 0) = stripes.at(x, 1) = x % 2 ? white : black;
    const auto half = shrink(stripes, 0.5f);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->width, 2);
    EXPECT_EQ(half->height, 1);
    // Two black and two white pixels average 127.5, which is rounded up to 128.
    EXPECT_THAT(half->pixels, testing::Each(Pixel{128, 128, 128, 255}));

    // Two thirds: each new pixel takes a whole old one and halves of two others.
    Bitmap dot(3, 3);
    dot.at(1, 1) = Pixel{90, 90, 90, 90};
    const auto smaller = shrink(dot, 2.f / 3);
    ASSERT_TRUE(smaller);
    ASSERT_EQ(smaller->pixels.size(), 4);
    // A new pixel covers 1.5 by 1.5 old ones, an area of 2.25. The dot gives a quarter of itself
    // to each corner, so 90 * 0.25 / 2.25 = 10.
    EXPECT_THAT(smaller->pixels, testing::Each(Pixel{10, 10, 10, 10}));
}

TEST_F(Shrinking, TheBandsMakeTheSamePictureAndAScaleOfOneChangesNothing) {
    const Bitmap picture = quarters(97);
    const auto inOneGo = shrink(picture, 0.625f, 1000);
    ASSERT_TRUE(inOneGo);
    // 97 * 0.625 = 60.625, rounded to 61.
    EXPECT_EQ(inOneGo->width, 61);
    EXPECT_EQ(inOneGo->height, 61);
    // Seven doesn't divide 61, so the last band is a short one, and 64 asks for more rows than
    // there are.
    for (const int rows : {1, 7, 64})
        EXPECT_EQ(shrink(picture, 0.625f, rows)->pixels, inOneGo->pixels) << rows;
    EXPECT_EQ(inOneGo->at(10, 50), blue);
    EXPECT_EQ(shrink(picture, 1)->pixels, picture.pixels);
}

} // namespace
