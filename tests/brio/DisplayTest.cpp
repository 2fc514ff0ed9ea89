/*
 * Tests the display layer: colours, wrapped and bitmap texts, groups, buttons, injected methods,
 * transitions and atlases. Atlas tests draw on one blank generated sheet, where a frame's position
 * encodes its number, so a looked-up image reveals which frame was chosen without comparing
 * pixels. Tests that involve time or touches move the framework forward with wait and touch, then
 * read positions, children or painted quads.
 */
#include "brio/display/BitmapText.h"
#include "brio/transition.h"
#include "support/TempResources.h"
#include "support/TestFramework.h"

#include <gmock/gmock.h>

namespace {

using namespace brio;
using namespace testing;

constexpr float glyphWidth = 10;

struct Sheets {
    /// The frame numbered n starts n tenths of the way across the sheet.
    static engine::FrameTable table(std::initializer_list<const char*> names) {
        // The first name lands at x = 10 and so has number 1. The sheet is 100 wide, which leaves
        // room for nine frames.
        engine::FrameTable made;
        for (const char* name : names) {
            const Size size(glyphWidth, 10);
            made.frames.push_back({name, Rect::at({glyphWidth * (made.frames.size() + 1), 0}, size), {}, size});
        }
        return made;
    }
    // Reverses the layout of table: a left edge at 30 of 100 is 0.3, which gives 3. Rounding
    // absorbs the float error, and an object that isn't an Image makes the cast throw.
    static int numberOf(const DisplayObject& image) {
        return static_cast<int>(std::lround(dynamic_cast<const Image&>(image).frame().uv.left * 10));
    }

    Sheets() { resources.write("sheet.png", engine::encodePng({100, 10})); }

    support::TempResources resources;
};

// Sheets must come before TestFramework in the list of bases, because the constructor hands over
// the path of its resources.
struct Display : Test, Sheets, support::TestFramework {
    Display() : TestFramework(support::onAndroid(resources.path())) {}

    Atlas atlasOf(std::initializer_list<const char*> names) {
        const auto frames = table(names);
        return root.atlas("sheet", {}, &frames);
    }
};

TEST(Colors, AreHexadecimalOrOnEitherScale) {
    EXPECT_EQ(hexColor("#F00", 0.5f), (Color{1, 0, 0, 0.5f}));
    // Three digits are doubled one by one, so 369 equals 336699.
    EXPECT_EQ("336699"_rgb, "369"_rgb);
    // Components above 1 are divided by 255 and the others taken as they are: 255 and 1 both give
    // 1, and 51 gives 0.2.
    EXPECT_EQ(rgb(255, 1, 0.5, 51), (Color{1, 1, 0.5f, 0.2f}));
    for (const char* text : {"", "ffff", "fffffff", "ggg"})
        EXPECT_EQ(hexColor(text), std::nullopt) << text;
}

TEST_F(Display, AParagraphWrapsByCharactersAndKeepsItsColour) {
    // The doubled backslash puts the two characters \n into the text, and the paragraph must break
    // there.
    const auto paragraph = root.display.newParagraph("overlong TAP TO \\n GO", 6, {.fontSize = 80, .lineHeight = 1.2f});
    const auto lines = [&] {
        std::vector<std::pair<std::string, int>> found;
        for (const auto& line : paragraph->children())
            found.emplace_back(dynamic_cast<engine::Text&>(*line).text(), std::lround(line->y));
        return found;
    };
    // Lines lie 80 times 1.2, or 96, apart. The first is empty because "overlong" exceeds 6
    // characters and wraps before anything is placed. "TAP TO" fits exactly, since the closing
    // blank doesn't count.
    EXPECT_THAT(lines(), ElementsAre(Pair("", 96), Pair("overlong ", 192), Pair("TAP TO ", 288), Pair("GO ", 384)));
    paragraph->setColor("f00"_rgb);
    paragraph->setText("new");
    EXPECT_THAT(lines(), ElementsAre(Pair("new ", 96)));
    EXPECT_EQ(paragraph->children()[0]->fillColor, "f00"_rgb);
}

TEST(Fonts, AreShiftedOnIosAloneAndRegisteredOnce) {
    for (const auto& [platform, shift] : {std::pair{"iPhone OS", 2.f}, {"Android", 0.f}}) {
        // A new framework for each platform starts without fonts, so the second registration of
        // "film" fails for its own sake and not because of the round before.
        support::TestFramework test({.facts = {.platformName = platform}});
        test.root.fonts.init("FilmotypePower", "film", 0, 2);
        const auto text = test.root.display.newText({.text = "x", .font = "film", .position = {0, 100}});
        EXPECT_EQ(text->style().offset.y, shift);
        EXPECT_EQ(text->style().font, "FilmotypePower");
        EXPECT_EQ(text->y, 100);
        EXPECT_THAT([&] { test.root.fonts.init("Other", "film"); },
                    ThrowsMessage<std::exception>(StrEq("Could not add film to fonts")));
    }
}

TEST_F(Display, InsertingSeveralAtAnIndexPutsTheLaterBelow) {
    const auto make = [&] { return root.display.newRect({5, 5}, {1, 1}); };
    const auto bottom = make(), first = make(), second = make();
    const auto text = root.display.newText("x", {}, 12);
    const auto group = root.display.newGroup(bottom);
    // The objects go in at index 1 one after another, and each pushes the earlier ones up, which
    // reverses the list above bottom.
    DisplayHelpers::insert(*group, 1, {first, second, text}, true);
    EXPECT_THAT(std::vector(group->children().begin(), group->children().end()),
                ElementsAre(bottom, text, second, first));
    // The rectangle was made at 5 and the insertion moves it to 0. The text ends at a scale of
    // 0.5, not 1.
    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(text->xScale, 0.5f);
}

TEST_F(Display, AButtonListenerFollowsTheFinger) {
    using enum Touch::Phase;
    std::vector<ButtonPhase> heard;
    const auto button = root.display.newRect({100, 100}, {50, 50});
    DisplayMethods::addButtonListener(scope, *button, [&](ButtonPhase phase) { heard.push_back(phase); });
    // Leaving and returning while pressed gives leave and enter, and a release inside gives ended.
    // The last pair is released at 300, outside, so nothing follows its began.
    for (const auto& [phase, x] :
         {std::pair{began, 100}, {moved, 300}, {moved, 110}, {ended, 110}, {began, 100}, {ended, 300}})
        touch(phase, {double(x), 100});
    EXPECT_THAT(heard, ElementsAre(ButtonPhase::began, ButtonPhase::leave, ButtonPhase::enter, ButtonPhase::ended,
                                   ButtonPhase::began));
}

TEST_F(Display, InjectedMethodsReachOnlyLaterObjects) {
    const auto before = root.display.newGroup();
    root.displayMethods.injectDisplayMethod(
        "nudge", [](DisplayObject& object) { object.x += 1; }, true);
    root.displayMethods.injectDisplayMethod("nudge", [](DisplayObject& object) { object.x += 10; });
    const auto after = root.display.newGroup();
    EXPECT_FALSE(DisplayMethods::call(*before, "nudge"));
    DisplayMethods::call(*after, "nudge");
    DisplayMethods::call(*after, "cachednudge");
    // The sum needs one run of the newer function, worth 10, and two of the older, worth 1 each.
    // The older one stays reachable under the "cached" name after being replaced.
    EXPECT_EQ(after->x, 12);
}

TEST_F(Display, TransitionsOfAListCompleteOnceAndATimelineRunsInOrder) {
    const std::vector<engine::Ref<DisplayObject>> both{root.display.newGroup(), root.display.newGroup()};
    std::string story;
    transition::to(scope, both, {.time = 100ms, .y = 5}, [&] { story += "moved "; });
    // The second step is filled in by position: its middle callback stands between the tween and
    // onComplete.
    transition::timeline(
        scope, *both[0],
        {{.tween = {.time = 200ms, .x = 10}, .onComplete = [&] { story += "first "; }},
         {{.time = 200ms, .x = 30}, [&] { story += "second"; }, transition::removeOnComplete(*both[0])}});
    wait(300ms);
    // One "moved" for two objects shows that the list completes as a whole. "second" is already
    // there although its tween runs until 400 ms, so that callback doesn't wait for the end.
    EXPECT_EQ(story, "moved first second");
    // At 300 ms the second tween is halfway from 10 to 30, hence 20.
    EXPECT_EQ(both[0]->position(), Point(20, 5));
    EXPECT_EQ(both[1]->y, 5);
    wait(100ms);
    EXPECT_TRUE(both[0]->isRemoved());
}

TEST_F(Display, AnAtlasFindsFramesAndClipsByName) {
    const Atlas atlas = atlasOf({"Rock.png", "big@2x.jpeg", "level2_a3.png", "star2.png", "star1.png", "star3.png"});
    // Case, extension and "@2x" don't matter. A bare "star" finds star1, although star2 stands
    // earlier in the sheet, and "vel" matches inside level2_a3.
    for (const auto& [name, number] : {std::pair{"ROCK", 1}, {"big", 2}, {"star", 5}, {"star2", 4}, {"vel", 3}})
        EXPECT_EQ(numberOf(*atlas.still(name)), number) << name;
    EXPECT_EQ(atlas.still("none"), nullptr);
    // With the last argument true a part of a name no longer matches. This lookup alone is logged,
    // and the name appears in lower case.
    EXPECT_EQ(atlas.still("VEL", centered, true), nullptr);
    EXPECT_EQ(logged, "Could not find sprite by name: vel\n");

    // The clip has 2 frames although three names begin with star: star1 and star3 are neighbours
    // in the sheet, and star2 stands before them.
    EXPECT_EQ(atlas.clip("star")->numFrames(), 2);
    EXPECT_EQ(atlas.clip("rock")->numFrames(), 1);
    // A clip that isn't found throws, whereas still returns null.
    EXPECT_THAT([&] { atlas.clip("Level2_a"); },
                ThrowsMessage<std::exception>(StrEq("The sprite name: Level2_a was not found!")));
}

TEST_F(Display, HandlesShareASheetThatGoesWithItsLastUser) {
    EXPECT_THAT([&] { atlasOf({"icon.jpeg"}); },
                ThrowsMessage<std::exception>(StrEq("Invalid sprite name: icon.jpeg")));
    Atlas first = atlasOf({"a.png"});
    // The leading slash is ignored, and no frame table is needed because the sheet is already
    // loaded.
    Atlas second = root.atlas("/sheet");
    EXPECT_EQ(first.get(), second.get());
    first.clean();
    const auto image = second.still("a");
    second.clean();
    // Both handles are gone, but the image made from the sheet still keeps the texture. Removing
    // it brings the bytes to zero.
    EXPECT_GT(runtime.assets.textureBytes(), 0);
    image->remove();
    EXPECT_EQ(runtime.assets.textureBytes(), 0);
}

TEST_F(Display, ABitmapTextPlacesAGlyphForEachCharacterItHas) {
    const Atlas glyphs = atlasOf({"5.png", "exclamationpoint.png", "i.png", "l.png", "uph.png"});
    root.fonts.bitmap("sheet", "Chunky", 4, GlyphHeights{{'i', 3}});
    // The # has no glyph and is left out without a gap, while the blank becomes an invisible glyph
    // that takes up a place.
    const auto text = newBitmapText(root, {.text = "Hi #5!", .font = "Chunky", .fontSize = 24, .kerning = 1});
    std::vector<std::tuple<int, float, float, bool>> placed;
    for (const auto& glyph : text->children())
        placed.emplace_back(numberOf(*glyph), glyph->x, glyph->y, glyph->isVisible);
    // Glyphs stand 15 apart, which equals the width of 10, the 4 given at registration and the
    // kerning of 1. The i is lowered by its registered 3. Positions are in unscaled units, so the
    // scale of 2 doesn't show in them.
    EXPECT_THAT(placed, ElementsAre(FieldsAre(5, 0, 0, true), FieldsAre(3, 15, 3, true), FieldsAre(4, 30, 0, false),
                                    FieldsAre(1, 45, 0, true), FieldsAre(2, 60, 0, true)));
    EXPECT_EQ(text->xScale, 2);
    // Otherwise its quads would turn up among the colours collected below.
    text->remove();

    const auto paragraph = newBitmapParagraph(root, "i i", 2, {.font = "Chunky", .color = "ff0"_rgb}, 0, "00f"_rgb);
    paragraph->setPosition(100, 100);
    std::vector<engine::Pixel> colors;
    for (const engine::Quad& quad : runtime.display.paint().quads)
        colors.push_back(quad[0].color);
    const engine::Pixel shadow{0, 0, 255, 255}, yellow{255, 255, 0, 255};
    // The limit of 2 characters puts one i on each line. Its shadow is painted before it, so that
    // the glyph covers the shadow, and the blank adds no quad.
    EXPECT_THAT(colors, ElementsAre(shadow, yellow, shadow, yellow));
}

} // namespace
