/*
 * Draws a line of text as frames from a glyph sheet, working through the string byte by byte. A
 * change of text or kerning discards the glyphs and lays them out again from left to right, each
 * placed by the width the group has reached so far. Shadows are marked by name during layout, and
 * drawing relies on that mark to leave them untinted. The paragraph variant leaves wrapping and
 * line placement to its base class and supplies the function that makes each line.
 */
#include "brio/display/BitmapText.h"

#include "brio/Root.h"
#include "brio/strings.h"
#include "engine/display/Painter.h"

namespace brio {

namespace {

constexpr std::string_view shadowName = "shadow";

constexpr std::pair<char, std::string_view> spelledOut[] = {
    {',', "comma"}, {'*', "asterisk"},         {';', "semicolon"}, {'?', "questionmark"}, {'.', "period"},
    {':', "colon"}, {'!', "exclamationpoint"}, {'-', "dash"},      {'\'', "apostrophe"},  {' ', "l"}};

const BitmapFont& registered(const Fonts& fonts, std::string_view name) {
    if (const BitmapFont* font = fonts.findBitmap(name))
        return *font;
    throw std::runtime_error("No bitmap font named " + std::string(name));
}

} // namespace

// The font is copied, but the heights stay a reference into `root.fonts`, so heights registered
// later show at the next layout. Frames are drawn for size 12, hence a font size of 24 gives a
// scale of 2.
BitmapText::BitmapText(Root& root, const BitmapTextOptions& options)
    : Group(root.runtime.display), heights_(root.fonts.heights()), font_(registered(root.fonts, options.font)),
      text_(options.text), kerningValue_(options.kerning), shadowColor_(options.shadowColor) {
    anchorChildren = true;
    setAnchor({1, 1});
    setScale(options.fontSize / 12);
    layOut();
}

void BitmapText::setText(std::string_view text) {
    text_ = text;
    layOut();
}

void BitmapText::setKerning(float kerning) {
    kerningValue_ = kerning;
    layOut();
}

// Capitals map to "up" and the small letter, so 'A' gives "upa", without asking the sheet. Other
// characters use a frame of their own name if there is one, and only then the spelled-out word:
// '?' becomes "questionmark". An unlisted character comes back as itself.
std::string BitmapText::frameName(char character) const {
    std::string itself(1, character);
    if (character >= 'A' && character <= 'Z')
        return "up" + lower(itself);
    if (!font_.sheet.frames().contains(itself))
        for (const auto& [mark, word] : spelledOut)
            if (mark == character)
                return std::string(word);
    return itself;
}

void BitmapText::layOut() {
    removeChildren();
    for (const char character : text_) {
        const auto height = heights_.find(character);
        // With a width of 20, a font kerning of 4 and an extra kerning of 1, the next glyph starts
        // at 25. The first starts at 0, without kerning.
        const Point pen(numChildren() == 0 ? 0 : width() + font_.kerning + kerningValue_,
                        height == heights_.end() ? 0 : height->second);
        const auto addGlyph = [&] {
            auto glyph = font_.sheet.still(frameName(character), {0, 0.5});
            if (glyph) {
                glyph->setPosition(pen);
                glyph->isVisible = character != ' ';
                insert(glyph);
            }
            return glyph;
        };
        // The shadow goes in first and so lies below. The second glyph shares its pen position,
        // which was fixed before either was inserted. A character without a frame adds nothing and
        // leaves the pen where it was.
        if (const auto first = addGlyph(); first && shadowColor_) {
            first->name = shadowName;
            first->fillColor = *shadowColor_;
            addGlyph()->setScale(0.8f);
        }
    }
}

void BitmapText::draw(engine::Painter& painter, const engine::Brush& brush) {
    for (const auto& glyph : children())
        glyph->paint(painter, glyph->name == shadowName ? brush : brush.tinted(fillColor));
}

// The lambda captures the `root` parameter because the base constructor already lays out lines,
// before `root_` is initialised.
BitmapParagraph::BitmapParagraph(Root& root, std::string_view text, int width, const ParagraphFormat& format,
                                 float kerning, std::optional<Color> shadowColor)
    : Paragraph(root.runtime.display, text, width, format,
                [&root, kerning, shadowColor](const std::string& line, const ParagraphFormat& style) {
                    return newBitmapText(root, {line, style.font, style.fontSize, kerning, shadowColor});
                }),
      root_(root) {}

// The line maker keeps the kerning given at construction, so the next layout, after `setText` for
// instance, returns to that value.
void BitmapParagraph::setKerning(float kerning) {
    root_.console.banner("warning", "kerning bitmap paragraphs is WIP");
    for (const auto& child : children())
        if (auto* line = dynamic_cast<BitmapText*>(child.get()))
            line->setKerning(kerning);
}

Ref<BitmapText> newBitmapText(Root& root, const BitmapTextOptions& options) {
    return root.display.make<BitmapText>(root, options);
}

Ref<BitmapParagraph> newBitmapParagraph(Root& root, std::string_view text, int width, const ParagraphFormat& format,
                                        float kerning, std::optional<Color> shadowColor) {
    return root.display.make<BitmapParagraph>(root, text, width, format, kerning, shadowColor);
}

} // namespace brio
