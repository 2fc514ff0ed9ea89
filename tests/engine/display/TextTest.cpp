/*
 * Lays out short texts and checks line breaks, alignment, decoding and the choice of font, through
 * the measured size and the painted quads. Making a text clears the stage first, so the quads
 * painted afterwards belong to the latest text alone.
 */
#include "engine/display/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Texts : testing::Test, support::TestRuntime {
    Ref<Text> make(std::string_view text, const TextStyle& style = {}) {
        runtime.display.stage().removeChildren();
        auto made = runtime.display.make<Text>(runtime.display, text, style);
        made->setPosition(375, 600);
        return made;
    }
    const std::vector<Quad>& glyphs() { return runtime.display.paint().quads; }
};

TEST_F(Texts, BreakAtLineFeedsAndBetweenWords) {
    const float line = make("vote")->height();
    // One unit to spare keeps rounding from breaking the line that was measured.
    const float width = make("vote early")->width() + 1;
    // Empty text is still one line high, an empty line between two feeds counts, and a word too
    // long for the width is broken within itself.
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"vote early", 1}, {"vote early vote early", 2}, {"vote\n\nearly", 3}, {"gerrymandering", 2}};
    for (const auto& [text, lines] : cases) {
        const auto wrapped = make(text, {.width = width});
        EXPECT_FLOAT_EQ(wrapped->height(), static_cast<float>(lines) * line) << text;
        EXPECT_EQ(wrapped->width(), width);
    }
    make("a\nb\nc", {.height = 2.5f * line});
    // Two and a half lines of room show two letters: a line that doesn't fit whole isn't drawn.
    EXPECT_EQ(glyphs().size(), 2);
}

TEST_F(Texts, AlignWithinTheirWidth) {
    // A width of 200 centred on 375 spans 275 to 475. The tolerance of 8 leaves room for the
    // letter's own width and side space.
    for (const auto& [align, x] : {std::pair{Align::left, 275}, {Align::center, 375}, {Align::right, 475}}) {
        make("I", {.width = 200, .align = align});
        EXPECT_NEAR(glyphs().at(0)[0].position.x, x, 8);
    }
}

TEST_F(Texts, ACharacterIsOneGlyphAndBrokenUtf8IsHarmless) {
    make("é€’");
    EXPECT_EQ(glyphs().size(), 3);
    // The cut-off three-byte sequence counts as one replacement character, not one for each byte.
    EXPECT_EQ(make("a\xe2\x82")->width(), make("a\uFFFD")->width());
}

TEST_F(Texts, AnUnknownFontIsTheSystemsAndADamagedOneIsReportedOnce) {
    EXPECT_EQ(make("vote", {.font = "Nothing"})->width(), make("vote")->width());
    // The file exists but isn't a font. Two texts use it, draw nothing and cause one message
    // between them.
    runtime.assets.addFont("Broken", "settings.json");
    make("vote", {.font = "Broken"});
    make("often", {.font = "Broken"});
    EXPECT_TRUE(glyphs().empty());
    EXPECT_EQ(logged, "The font settings.json is missing or damaged\n");
}

} // namespace
