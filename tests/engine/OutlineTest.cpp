/*
 * Draws a ring and a stray pixel into a bitmap, then checks the traced outline's area, corners and
 * tolerance.
 */
#include "engine/display/outline.h"

#include "engine/display/Texture.h"
#include "engine/physics/Polygon.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Outline, FollowsTheLargestPatchAsFinelyAsAsked) {
    Bitmap bitmap(100, 100);
    bitmap.at(0, 0).a = 255;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (const float radius = std::hypot(x - 49.5f, y - 49.5f); radius > 10 && radius < 40)
                bitmap.at(x, y).a = 255;
    const Frame ring = Frame::whole(std::make_shared<Texture>(bitmap));

    const auto fine = traceOutline(ring, 1);
    // The expected area is that of the full disc, about 5027, so the hole isn't subtracted and the
    // smaller patch, the lone pixel at the corner, is passed over.
    EXPECT_NEAR(signedArea(fine), std::numbers::pi * 40 * 40, 150);
    for (const Point corner : fine)
        EXPECT_NEAR(corner.length(), 40, 1);
    EXPECT_LT(traceOutline(ring, 8).size(), fine.size());
    EXPECT_GE(traceOutline(ring, 500).size(), 3u);
    // The farthest pixel of this window is about 6.4 from the centre, well inside the clear hole
    // of radius 10.
    EXPECT_TRUE(traceOutline(bitmap, {45, 45, 55, 55}, 1).empty());
}

} // namespace
} // namespace engine
