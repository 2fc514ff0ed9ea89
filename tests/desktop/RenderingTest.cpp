/*
 * Draws small scenes with the real renderer into an offscreen picture of 100 by 200 pixels and
 * checks single pixels or counts of a colour. The fixture's `place()` and `box()` build the scene,
 * `file()` turns a bitmap into a loadable image, and `shot()` renders and reads the picture back.
 * Unless a test changes the content size, one unit is one pixel. Objects are placed by their
 * centre, so a 40-unit image in the middle covers x from 30 to 69 and y from 80 to 119. Images may
 * load in the background, which some tests wait for between two shots.
 */
#include "desktop/gl/OffscreenRenderer.h"
#include "engine/display/Container.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Line.h"
#include "engine/display/Shape.h"
#include "engine/display/Snapshot.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "support/Pictures.h"
#include "support/TestRuntime.h"

namespace {

using namespace engine;
using namespace support;

constexpr Size screenSize{100, 200};
constexpr Point middle{50, 100};

class Rendering : public testing::Test {
protected:
    template <class T, class... Arguments>
    Ref<T> place(Point at, Arguments&&... arguments) {
        // The new object starts out directly on the display; tests that nest it insert it
        // elsewhere afterwards, and its position then counts from the new parent.
        auto object = display.make<T>(display, std::forward<Arguments>(arguments)...);
        object->setPosition(at);
        return object;
    }

    Ref<Shape> box(Point at, Size size, Color color) {
        auto shape = place<Shape>(at, size);
        shape->fillColor = color;
        return shape;
    }

    Frame file(const std::string& name, const Bitmap& bitmap) {
        // Goes through a real PNG file, so that loading and decoding are tested along with
        // drawing.
        writePng(test.runtime.files, name, bitmap);
        return test.runtime.assets.image(name, Folder::temporary);
    }

    Bitmap shot() {
        test.runtime.render();
        return renderer.gl().screenshot();
    }

    std::vector<std::string> reported;
    Log log{[this](std::string_view line) { reported.emplace_back(line); }};
    // The log it reports to is declared above and the runtime that draws with it below, so it is
    // destroyed between the two.
    desktop::OffscreenRenderer renderer{screenSize, log};
    TestRuntime test{{.facts = {.screenPixels = screenSize}, .renderer = &renderer}};
    Display& display = test.runtime.display;
};

// Only exact matches count, so the blended pixels along a soft edge are left out.
int countOf(const Bitmap& bitmap, Pixel color) {
    return static_cast<int>(std::ranges::count(bitmap.pixels, color));
}

TEST_F(Rendering, AnImageIsUprightAndTurnsClockwise) {
    const auto image = place<Image>(middle, file("a.png", quarters(40)));
    Bitmap screen = shot();
    EXPECT_EQ(screen.at(30, 80), red);
    EXPECT_EQ(screen.at(69, 80), green);
    EXPECT_EQ(screen.at(30, 119), blue);
    EXPECT_EQ(countOf(screen, black), 100 * 200 - 40 * 40);

    // A quarter turn clockwise takes the red corner from the top left to the top right, where (60,
    // 90) lies.
    image->rotation = 90;
    EXPECT_EQ(shot().at(60, 90), red);
}

TEST_F(Rendering, TintAlphaGreyscaleAndBlendModes) {
    struct Case {
        const char* name;
        std::function<void(DisplayObject&)> apply;
        Pixel wanted;
    };
    // The backdrop is (51, 102, 204). Half alpha gives 200 / 2 + 51 / 2 = 125.5, so 126; adding
    // gives 200 + 51 = 251; multiplying gives 200 * 51 / 255 = 40; and screen gives 200 + 51 - 40
    // = 211.
    const Case cases[] = {
        {"plain", [](auto&) {}, {200, 100, 0, 255}},
        {"tint",
         [](auto& object) {
             object.fillColor = {0.5f, 1, 1};
         },
         {100, 100, 0, 255}},
        {"alpha", [](auto& object) { object.alpha = 0.5f; }, {126, 101, 102, 255}},
        {"greyscale", [](auto& object) { object.greyscale = true; }, {118, 118, 118, 255}},
        {"add", [](auto& object) { object.blendMode = BlendMode::add; }, {251, 202, 204, 255}},
        {"multiply", [](auto& object) { object.blendMode = BlendMode::multiply; }, {40, 40, 0, 255}},
        {"screen", [](auto& object) { object.blendMode = BlendMode::screen; }, {211, 162, 204, 255}},
    };
    box(middle, screenSize, {0.2f, 0.4f, 0.8f});
    // Only the first quarter has a colour. The others are clear, so the backdrop must show through
    // them unchanged whatever the effect.
    const Frame orange = file("orange.png", quarters(40, {Pixel{200, 100, 0, 255}}));
    for (const Case& each : cases)
        for (const bool throughGroup : {false, true}) {
            const auto group = place<Group>(middle);
            const auto image = place<Image>({}, orange);
            group->insert(image);
            // The effect is set either on the image or on the group around it, and both must look
            // the same.
            each.apply(throughGroup ? static_cast<DisplayObject&>(*group) : *image);
            const Bitmap screen = shot();
            EXPECT_THAT(screen.at(40, 90), looksLike(each.wanted)) << each.name;
            EXPECT_THAT(screen.at(60, 110), looksLike({51, 102, 204, 255})) << each.name << ", where it is clear";
            // Takes the image away with it, so the next case starts from the bare backdrop.
            group->remove();
        }
}

TEST_F(Rendering, ShapesStrokesAndLines) {
    place<Shape>({50, 30}, 20.f)->fillColor = {1, 0, 0};
    const auto rounded = place<Shape>(middle, Size(60, 40), 12.f);
    rounded->strokeWidth = 4;
    rounded->strokeColor = {0, 1, 0};
    const auto line = display.make<Line>(display, Point(10, 160), Point(90, 160));
    line->append({90, 190});
    line->strokeWidth = 4;
    line->strokeColor = {0, 0, 1};

    const Bitmap screen = shot();
    // The circle has a radius of 20, but its blended rim isn't pure red, so the area is taken half
    // a pixel further in.
    EXPECT_NEAR(countOf(screen, red), std::numbers::pi * 19.5 * 19.5, 25);
    EXPECT_EQ(screen.at(50, 100), white);
    // The stroke lies half inside and half outside the edge: the shape starts at y = 80 and x =
    // 20, so a stroke of 4 also covers 79 and 19. The corner at (20, 80) stays black because it is
    // rounded off.
    EXPECT_EQ(screen.at(50, 79), green);
    EXPECT_EQ(screen.at(19, 100), green);
    EXPECT_EQ(screen.at(20, 80), black);
    EXPECT_EQ(screen.at(50, 160), blue);
    EXPECT_EQ(screen.at(90, 180), blue);
    // This point is on the straight way from the last point back to the first, so it shows that
    // the line is neither closed nor filled.
    EXPECT_EQ(screen.at(50, 175), black);
}

TEST_F(Rendering, TextStaysWithinItsBoundsAndShowsNewGlyphs) {
    const auto text = place<Text>(middle, "I", TextStyle{.fontSize = 50});
    const int thin = countOf(shot(), white);
    // The first shot drew only an I, so the W has to be added to glyphs already in use.
    text->setText("WW");
    const Bitmap screen = shot();
    EXPECT_GT(thin, 100);
    EXPECT_GT(countOf(screen, white), 3 * thin);
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            ASSERT_TRUE(screen.at(x, y) == black || text->contentBounds().grown(1).contains(Point(x, y)));
}

TEST_F(Rendering, NestedContainersClipToWhatTheyShare) {
    const auto outer = place<Container>({50, 40}, Size(40, 40));
    const auto inner = place<Container>({20, 20}, Size(20, 20));
    outer->insert(inner);
    inner->insert(box({}, {500, 500}, {1, 0, 0}));
    const Bitmap screen = shot();
    // The outer container covers x 30 to 70 and y 20 to 60. The inner one sits at (70, 60),
    // counted from the outer's centre, and covers 60 to 80 and 50 to 70. They share 10 by 10
    // pixels, however large the box inside is.
    EXPECT_EQ(countOf(screen, red), 10 * 10);
    EXPECT_EQ(screen.at(60, 50), red);
}

TEST_F(Rendering, ATrimmedFrameKeepsItsPlaceInTheSourcePicture) {
    const FrameTable table{
        .frames = {{.textureRect = {0, 0, 20, 20}, .sourceSize = {20, 20}},
                   {.textureRect = {20, 0, 40, 20}, .sourceOffset = {40, 0}, .sourceSize = {60, 60}}}};
    const auto sheet = std::make_shared<ImageSheet>(file("sheet.png", quarters(40)).texture, table);
    const auto sprite = place<Sprite>(middle, sheet, std::vector<Sequence>{{.count = 2}});
    EXPECT_EQ(shot().at(50, 100), red);

    // Frames count from 1. The full picture covers x 20 to 80 and y 70 to 130, so the green part
    // must appear at 60 to 79 and 70 to 89.
    sprite->setFrame(2);
    const Bitmap screen = shot();
    EXPECT_EQ(sprite->width(), 60);
    EXPECT_EQ(countOf(screen, green), 20 * 20);
    EXPECT_EQ(screen.at(60, 70), green);
    EXPECT_EQ(screen.at(79, 89), green);
}

TEST_F(Rendering, AShrunkenImageIsAveragedRatherThanSampled) {
    Bitmap stripes(256, 256);
    // Every eighth column is white. At an eighth of the size each pixel stands for one white and
    // seven black ones, 255 / 8 = 32, where picking single pixels would give pure black or white.
    for (int i = 0; Pixel & pixel : stripes.pixels)
        pixel = i++ % 8 == 0 ? white : black;
    place<Image>(middle, file("stripes.png", stripes))->setScale(1.f / 8);
    EXPECT_THAT(shot().at(50, 100), looksLike({32, 32, 32, 255}));
}

Bitmap checks() {
    Bitmap checks(64, 64);
    // Neighbouring pixels always differ, so any loss of resolution turns the pattern into an even
    // grey of 128.
    for (int y = 0; y < checks.height; ++y)
        for (int x = 0; x < checks.width; ++x)
            checks.at(x, y) = (x + y) % 2 ? white : black;
    return checks;
}

TEST_F(Rendering, AnImageIsLoadedAgainLargerWhenTheScreenGrows) {
    display.setContentSize({400, 800});
    const auto image = place<Image>({200, 400}, file("checks.png", checks()));
    // The image now covers 256 / 4 = 64 pixels, as many as the file has. It is grey all the same,
    // because it was loaded at the smaller size that this content scale calls for.
    image->size = Size(256, 256);
    EXPECT_THAT(shot().at(50, 100), looksLike({128, 128, 128, 255}));

    display.setContentSize(screenSize);
    image->setPosition(middle);
    image->size = Size(64, 64);
    // This shot finds the loaded copy too small and has it loaded again in the background; only a
    // shot after that shows the full pattern.
    shot();
    while (renderer.gl().isLoading())
        std::this_thread::yield();
    const Bitmap screen = shot();
    EXPECT_EQ(screen.at(50, 100), black);
    EXPECT_EQ(screen.at(51, 100), white);
}

TEST_F(Rendering, APictureToKeepHasEveryPixelOfItsImagesOnASmallScreen) {
    display.setContentSize({400, 800});
    const auto image = place<Image>({200, 400}, file("checks.png", checks()));
    // On the screen the image has just 16 pixels a side and looks grey, but the saved file must
    // still hold the single black and white pixels.
    EXPECT_THAT(shot().at(50, 100), looksLike({128, 128, 128, 255}));
    ASSERT_FALSE(display.save(*image, "kept.png", Folder::documents));
    const auto kept = readPng(*test.runtime.files.path("kept.png", Folder::documents));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->at(10, 10), black);
    EXPECT_EQ(kept->at(11, 10), white);
}

TEST_F(Rendering, ATallImageLoadedAheadIsWholeAtEverySize) {
    shot();
    shot();
    const Frame frame = file("tall.png", quarters(330));
    renderer.gl().prepare(frame.texture);
    while (renderer.gl().isLoading())
        std::this_thread::yield();

    const auto image = place<Image>(middle, frame);
    // Looks at the first and last row of the picture at each size: for 80 these are y = 60 and y =
    // 139, both in the left half at x = 30.
    for (const int side : {80, 40, 20}) {
        image->size = Size(side, side);
        const Bitmap screen = shot();
        EXPECT_EQ(screen.at(50 - side / 4, 100 - side / 2), red) << side;
        EXPECT_EQ(screen.at(50 - side / 4, 99 + side / 2), blue) << side;
    }
}

TEST_F(Rendering, OnlyAnOpaqueBackdropSparesWhatLiesUnderIt) {
    box(middle, screenSize, {1, 0, 1});
    const auto backdrop = place<Image>(middle, file("opaque.png", quarters(200)));
    EXPECT_EQ(shot().at(0, 0), red);
    // The backdrop covers the whole screen, so the box under it isn't drawn at all and one draw
    // call is left.
    EXPECT_EQ(renderer.gl().drawCalls(), 1);

    // One unit down leaves the top row uncovered, so the box must be drawn again. The same goes
    // for a backdrop that is see-through.
    backdrop->y += 1;
    EXPECT_EQ(shot().at(0, 0), (Pixel{255, 0, 255, 255}));
    backdrop->y -= 1;
    backdrop->alpha = 0.5f;
    EXPECT_THAT(shot().at(0, 0), looksLike({255, 0, 128, 255}));
}

TEST_F(Rendering, ASnapshotChangesOnlyWhenInvalidated) {
    const auto snapshot = place<Snapshot>(middle, Size(40, 40));
    const auto mark = box({-20, -20}, {20, 20}, {1, 0, 0});
    snapshot->group->insert(mark);
    // The box is centred on the snapshot's top left corner, so only a quarter of its 20 by 20 lies
    // inside.
    EXPECT_EQ(countOf(shot(), red), 10 * 10);

    mark->fillColor = {0, 1, 0};
    // The colour has changed, but the snapshot still shows the picture it took before.
    EXPECT_EQ(shot().at(35, 85), red);
    snapshot->invalidate();
    EXPECT_EQ(shot().at(35, 85), green);
}

TEST_F(Rendering, SavesAllOfAnObjectAtItsFullResolution) {
    box(middle, screenSize, {});
    // Three quarters of the image lie off the screen and it is drawn at a tenth of its size, yet
    // the file must have all 400 by 400 pixels.
    const auto image = place<Image>({0, 0}, file("a.png", quarters(400, {red, green, blue, clear})));
    image->setScale(0.1f);
    ASSERT_FALSE(display.save(*image, "saved.png", Folder::documents));

    const auto saved = readPng(*test.runtime.files.path("saved.png", Folder::documents));
    ASSERT_TRUE(saved);
    EXPECT_EQ(Size(saved->width, saved->height), Size(400, 400));
    EXPECT_EQ(saved->at(0, 0), red);
    EXPECT_EQ(saved->at(0, 399), blue);
    // Clear rather than white: the box behind the image isn't part of what is saved.
    EXPECT_EQ(saved->at(399, 399), clear);
    EXPECT_EQ(shot().at(99, 199), white);
}

TEST_F(Rendering, AScreenOfAnotherShapeIsLetterBoxed) {
    // Uses the fixture's renderer, so a square screen meets an output twice as high as wide. It is
    // enlarged to 100 by 100, with 50 rows of bar above and below.
    TestRuntime square({.facts = {.screenPixels = {50, 50}}, .renderer = &renderer});
    // Far larger than the screen, so it would spill into the bars if they weren't kept free.
    square.runtime.display.make<Shape>(square.runtime.display, Size(1000, 1000));
    square.runtime.render();
    const Bitmap screen = renderer.gl().screenshot();
    EXPECT_EQ(countOf(screen, white), 100 * 100);
    EXPECT_EQ(screen.at(0, 49), black);
    EXPECT_EQ(screen.at(0, 50), white);
}

TEST_F(Rendering, AContentAreaAUnitNarrowerThanTheScreenFillsItToTheEdges) {
    constexpr Size tablet{1536, 2048};
    desktop::OffscreenRenderer output{tablet, log};
    TestRuntime ipad({.facts = {.screenPixels = tablet}, .renderer = &output});
    Display& screen = ipad.runtime.display;
    // As wide as whole units allow for a height of 1334: two thirds of a unit more than the screen's shape.
    screen.setContentSize({1001, 1334});
    screen.make<Shape>(screen, screen.screen().size())->setPosition(screen.screen().center());
    ipad.runtime.render();
    EXPECT_EQ(countOf(output.gl().screenshot(), white), tablet.width * tablet.height);
}

TEST_F(Rendering, ADamagedImageIsReportedOnceAndDrawsNothing) {
    const std::string png = encodePng(quarters(40));
    // The cut takes away the end of the file but leaves its start, so the damage shows only when
    // the picture is decoded.
    ASSERT_FALSE(test.runtime.files.write("cut.png", png.substr(0, png.size() - 30), Folder::temporary));
    const Frame frame = test.runtime.assets.image("cut.png", Folder::temporary);
    renderer.gl().prepare(frame.texture);
    place<Image>(middle, frame);
    // The image is drawn twice in all, and the second time must not add another report.
    shot();
    EXPECT_EQ(countOf(shot(), black), 100 * 200);
    EXPECT_THAT(reported, testing::ElementsAre(testing::HasSubstr("cut.png")));
}

} // namespace
