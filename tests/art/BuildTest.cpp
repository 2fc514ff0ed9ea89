/*
 * Runs the whole art build on small SVG and JSON sources in a temporary folder, and checks what it
 * writes. The fixture puts the sources under `art`, the results under `out` and the build's stamps
 * beside them. A test writes its sources first, then builds through `run` or `jobsRun`, and then
 * reads pixels, frame tables or a skeleton back from `out`. Since a test's builds share their
 * stamps, a later one shows what a change makes the build do again. The last test needs no build
 * and covers only the bitmap's own PNG code.
 */
#include "art/Build.h"
#include "art/Bitmap.h"
#include "engine/skeleton/Skeleton.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace art {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Alpha, red, green and blue from the top byte down, as cairo keeps a pixel in a 32-bit integer,
// so that `pixel` can be compared with them directly.
constexpr std::uint32_t red = 0xffff0000, blue = 0xff0000ff;

class ArtBuild : public testing::Test {
protected:
    void write(const Path& file, std::string_view text) { writeFile(root / "art" / file, text); }

    /// A drawing of 30 x 30 with its origin in the middle.
    void draw(const Path& file, std::string_view content) {
        // One unit is one pixel, and the drawing's point (0, 0) is the corner of pixel (15, 15).
        // The expected positions below count on that.
        write(file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
                                        viewBox="-15 -15 30 30" width="30" height="30">{}</svg>)",
                                content));
    }

    // Covers the whole view box, so that any pixel shows the paint. The id lets other drawings
    // refer to the shape.
    static std::string flood(std::string_view paint) {
        return fmt::format(R"(<rect id="all" x="-15" y="-15" width="30" height="30" fill="{}"/>)", paint);
    }

    BuildResult run() { return build({root / "art", root / "out", root / "stamps.json"}, "1"); }

    // Tests that need only the results call this too, since it fails them when the build reports
    // an error.
    int jobsRun() {
        const BuildResult result = run();
        EXPECT_THAT(result.errors, IsEmpty());
        return result.jobsRun;
    }

    /// Clamped to the edge, as a texture is.
    std::uint32_t pixel(const Path& image, int x, int y) {
        const Bitmap::Surface png(cairo_image_surface_create_from_png((root / "out" / image).c_str()),
                                  cairo_surface_destroy);
        // Cairo returns a surface in an error state, not null, when it can't read the file.
        if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
            throw SourceError(image, "wasn't made");
        const int width = cairo_image_surface_get_width(png.get());
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, cairo_image_surface_get_height(png.get()) - 1);
        // The index leaves out the stride, because rows of 32-bit pixels have no padding in cairo.
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png.get()))[y * width + x];
    }

    // Must stay ahead of `root`, whose initializer uses it. `root` is a folder inside it, so that
    // a test can rename the whole tree.
    support::TempFolder folder;
    Path root = folder.path() / "here";
};

// `user.svg` reaches the paint through two files: it uses a shape in `shapes.svg`, which is filled
// from `paints.svg`. `other.svg` depends on neither.
TEST_F(ArtBuild, MakesAgainExactlyWhatAChangeReaches) {
    const auto paint = [this](std::string_view color) {
        draw("common/deep/paints.svg",
             fmt::format(R"(<linearGradient id="all"><stop stop-color="{}"/></linearGradient>)", color));
    };
    paint("red");
    draw("common/shapes.svg", flood("url(deep/paints.svg#all)"));
    draw("img/user.svg", R"(<use id="all" xlink:href="../common/shapes.svg#all"/>)");
    draw("img/other.svg", flood("#00f8"));
    // Four drawings but two jobs: the two under `common` are only drawn from.
    EXPECT_EQ(jobsRun(), 2);
    EXPECT_EQ(pixel("img/user.png", 5, 5), red);
    // The paint `#00f8` is blue with alpha 0x88, so premultiplying once gives a blue of 0x88.
    // Doing it twice would give about 0x48.
    EXPECT_EQ(pixel("img/other.png", 5, 5), 0x88000088) << "premultiplied once, by the reader";

    // Sources, results and stamps move together, so a stamp that held an absolute path would cause
    // jobs here.
    fs::rename(root, folder.path() / "there");
    root = folder.path() / "there";
    EXPECT_EQ(jobsRun(), 0);

    paint("blue");
    EXPECT_EQ(jobsRun(), 1);
    EXPECT_EQ(pixel("img/user.png", 5, 5), blue);

    // The one job restores the missing image, though its source is unchanged. The image whose
    // source is gone must disappear, and that counts as no job.
    fs::remove(root / "out/img/user.png");
    fs::remove(root / "art/img/other.svg");
    EXPECT_EQ(jobsRun(), 1);
    EXPECT_THAT(filesIn(root / "out/img", ".png"), ElementsAre(root / "out/img/user.png"));
}

// Each source but `sound.svg` fails in its own way: bad markup, an unknown id, a missing file, an
// attachment without a drawing, and a frame that is too large.
TEST_F(ArtBuild, ABrokenSourceIsNamedEveryTimeAndStopsNoOther) {
    draw("img/a.svg", "<g>");
    draw("img/b.svg", R"(<use xlink:href="sound.svg#none"/>)");
    draw("img/c.svg", flood("url(gone.svg#paint)"));
    draw("img/sound.svg", flood("red"));
    write("spine/d.json", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "attachment": "hat"}]})");
    // The drawing is 30 pixels wide, and 30 x 70 = 2100 is more than the 2048 that the error must
    // name.
    write("spine/e/sheet.json",
          R"({"table": "skeleton", "frames": {"x": {"file": "../../img/sound.svg", "scale": 70}}})");
    const auto names = [](const char* file, const char* fault) { return AllOf(HasSubstr(file), HasSubstr(fault)); };
    // The second round would find fewer errors if a failed job were stamped as done.
    for (int round = 0; round < 2; ++round)
        EXPECT_THAT(run().errors, ElementsAre(names("img/a.svg: ", "line"), names("img/b.svg: ", "#none"),
                                              names("img/c.svg: ", "gone.svg"), names("spine/d.json: ", "hat"),
                                              names("spine/e: ", "2048")));
    EXPECT_EQ(pixel("img/sound.png", 0, 0), red);
}

TEST_F(ArtBuild, ASheetTrimsItsFramesAndKeepsThemApartAtAQuarterSize) {
    write("img/tiles/sheet.json", R"({"table": "sprite"})");
    draw("img/tiles/a.svg", flood("red"));
    draw("img/tiles/a 2.svg", flood("blue"));
    draw("img/tiles/dot.svg", R"(<rect y="5" width="4" height="2"/>)");
    jobsRun();
    const Json frames = readJson(root / "out/img/tiles.frames.json")["frames"];
    // The ink covers x from 15 to 19 and y from 20 to 22. With a margin of 2 on each side, the
    // rectangle starts at (13, 18) and measures 4 + 4 by 2 + 4.
    EXPECT_EQ(frames[2]["spriteColorRect"], Json::parse(R"({"x": 13, "y": 18, "width": 8, "height": 6})"));

    // Blue comes first because `a 2.svg` sorts before `a.svg`: a space is less than a dot.
    for (const auto& [frame, color] : {std::pair{frames[0], blue}, {frames[1], red}}) {
        const int left = frame["textureRect"]["x"], top = frame["textureRect"]["y"];
        EXPECT_EQ(left % 4 + top % 4, 0);
        // From -4 to 35 is 40 pixels, or ten blocks of 4. As the frame starts at a multiple of 4,
        // each block that its edge touches holds its color alone, and so does a pixel of the
        // quarter-size image.
        for (const int x : {-4, 0, 29, 35})
            for (const int y : {-4, 0, 29, 35})
                EXPECT_EQ(pixel("img/tiles.png", left + x, top + y), color);
    }
}

TEST_F(ArtBuild, StepsFilmTheAnimationsOfADrawing) {
    write("img/grow/sheet.json", R"({"table": "sprite", "steps": 10})");
    draw("img/grow/bar.svg", R"(<rect height="2"><animate attributeName="width" values="1;11" dur="1s"/></rect>)");
    jobsRun();
    const Json frames = readJson(root / "out/img/grow.frames.json")["frames"];
    ASSERT_EQ(frames.size(), 10);
    EXPECT_EQ(frames[6]["name"], "bar07.png");
    // Ten steps in one second put the seventh frame at 0.6 s, where the width is 1 + 0.6 x 10 = 7.
    // The margin adds 2 on each side.
    EXPECT_EQ(frames[6]["textureRect"]["width"], 7 + 4);
}

TEST_F(ArtBuild, ACostumesPartsStayWhereTheyAreDrawnWhateverTheirBones) {
    write("spine/hero/hero.json", R"({
        "bones": [{"name": "neck", "x": 7, "y": -3, "rotation": 30, "scaleX": -2, "scaleY": 2}],
        "slots": [{"name": "face", "bone": "neck", "attachment": "grin"},
                  {"name": "cape", "bone": "neck", "attachment": "cape"}]})");
    draw("spine/hero/olaf.svg", R"(<g id="grin" data-slot="face" data-frame="olaf_grin" display="none">
                                     <rect x="2" y="-10" width="6" height="4"/></g>)");
    jobsRun();
    EXPECT_EQ(readJson(root / "out/spine/hero/olaf.frames.json")["frameIndex"], Json({{"olaf_grin", 1}}));

    engine::Skeleton hero(std::make_shared<engine::SkeletonData>(
        engine::SkeletonData::parse(readFile(root / "out/spine/hero/hero.json"))));
    ASSERT_TRUE(hero.setSkin("olaf"));
    // The drawing has no part for the cape, so that slot shows nothing in this skin.
    EXPECT_EQ(hero.attachment(1), nullptr);
    ASSERT_NE(hero.attachment(0), nullptr);
    // The frame is the 6 x 4 rectangle with its margins, 10 x 8, and (3, 2) leads from its center
    // to the ink's corner. The rectangle's center is drawn at (5, -8), so the corner must come out
    // at (8, -6), with the bone's rotation, mirroring and scale cancelled.
    const Point inkCorner = (hero.slotTransform(0) * hero.attachment(0)->transform({10, 8})).apply(Point{3, 2});
    EXPECT_NEAR(inkCorner.x, 8, 0.01);
    EXPECT_NEAR(inkCorner.y, -6, 0.01);
}

TEST_F(ArtBuild, APngFileReadsBackAsItWasWritten) {
    Bitmap picture(3, 1);
    picture.at(0, 0) = red;
    // PNG holds colors that aren't premultiplied, so the red goes from 0x40 to about 0x80 in the
    // file and must come back as 0x40.
    picture.at(1, 0) = 0x80400000; // half-transparent red, premultiplied
    const Path file = root / "picture.png";
    writeFile(file, picture.png());
    const Bitmap read = Bitmap::readPng(file);
    ASSERT_EQ(read.box(), picture.box());
    EXPECT_EQ(read.at(0, 0), red);
    EXPECT_EQ(read.at(1, 0), 0x80400000);
    EXPECT_EQ(read.at(2, 0), 0u);

    writeFile(file, "not a picture");
    EXPECT_THROW(Bitmap::readPng(file), std::runtime_error);
}

} // namespace
} // namespace art
