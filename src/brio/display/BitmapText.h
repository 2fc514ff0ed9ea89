#pragma once

#include "brio/display/Fonts.h"

namespace brio {

struct BitmapTextOptions {
    std::string_view text;
    /// The name of a registered bitmap font.
    std::string_view font;
    float fontSize = 12;
    /// Added to the font's own.
    float kerning = 0;
    std::optional<Color> shadowColor;
};

/// One line in a bitmap font, a glyph for each byte, anchored at its bottom right. `fillColor` tints the glyphs and
/// not their shadows.
class BitmapText : public Group {
public:
    /// Throws for a font that isn't registered.
    BitmapText(Root& root, const BitmapTextOptions& options);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setKerning(float kerning);

protected:
    void draw(engine::Painter& painter, const engine::Brush& brush) override;

private:
    std::string frameName(char character) const;
    void layOut();

    const GlyphHeights& heights_;
    BitmapFont font_;
    std::string text_;
    float kerningValue_;
    std::optional<Color> shadowColor_;
};

/// A paragraph whose lines are bitmap texts.
class BitmapParagraph : public Paragraph {
public:
    BitmapParagraph(Root& root, std::string_view text, int width, const ParagraphFormat& format, float kerning = 0,
                    std::optional<Color> shadowColor = {});

    /// Changes the lines as they stand.
    void setKerning(float kerning);

private:
    Root& root_;
};

Ref<BitmapText> newBitmapText(Root& root, const BitmapTextOptions& options);
Ref<BitmapParagraph> newBitmapParagraph(Root& root, std::string_view text, int width, const ParagraphFormat& format,
                                        float kerning = 0, std::optional<Color> shadowColor = {});

} // namespace brio
