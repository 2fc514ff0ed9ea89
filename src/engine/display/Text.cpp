/*
 * Lays text out when it is set, and keeps each glyph's index and pen position for drawing at any
 * scale. Text is decoded, broken into lines and measured in font sizes, which `layOut` multiplies
 * by the font size. `draw` then picks a raster size, and `drawLetters` scales the atlas's pictures
 * back to the layout.
 */
#include "engine/display/Text.h"

#include "engine/display/Assets.h"
#include "engine/display/Display.h"
#include "engine/display/GlyphAtlas.h"
#include "engine/display/Painter.h"

#include <bit>
#include <utility>

namespace engine {

namespace {

/// A byte that starts no whole character becomes the replacement character.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length: 0xE2 has three, and the mask 0x0f keeps its payload,
        // 2.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7fu >> length);
        int read = 1;
        // Stops at a byte that continues nothing and leaves it for the next round, so a cut-off
        // character doesn't swallow the one after it.
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read)
            character = character << 6 | (text[i++] & 0x3f);
        characters += length == 0 || (length >= 2 && length <= 4 && read == length) ? character : U'\uFFFD';
    }
    return characters;
}

/// Hands `place` each glyph with its distance from the start, and returns the width; all in font sizes.
template <class Place>
float walk(const Font& font, std::u32string_view line, Place place) {
    float x = 0;
    unsigned previous = 0;
    for (const char32_t character : line) {
        const Font::Glyph glyph = font.glyph(character);
        // Kerning moves the pen before the glyph is placed. Measuring and placing share this walk,
        // so they can't disagree.
        x += font.kerning(previous, glyph.index);
        place(glyph.index, x);
        x += glyph.advance;
        previous = glyph.index;
    }
    return x;
}

float measure(const Font& font, std::u32string_view line) {
    return walk(font, line, [](unsigned, float) {});
}

/// How much of `line` fits: whole words where it can, and never nothing.
std::size_t fitting(const Font& font, std::u32string_view line, float width) {
    // Starting at one character lets `breakLines` advance even when the width is too small for
    // any.
    std::size_t count = 1;
    while (count < line.size() && measure(font, line.substr(0, count + 1)) <= width)
        ++count;
    // The search includes the character just past the fit: "ab cd" with room for two breaks at its
    // blank. A blank at 0 would make an empty line, so the word is split instead.
    const std::size_t blank = line.rfind(U' ', count);
    return count >= line.size() || blank == line.npos || blank == 0 ? std::min(count, line.size()) : blank;
}

std::vector<std::u32string_view> breakLines(const Font& font, std::u32string_view text, float width) {
    std::vector<std::u32string_view> lines;
    for (;;) {
        std::u32string_view line = text.substr(0, text.find(U'\n'));
        if (width > 0)
            line = line.substr(0, fitting(font, line, width));
        lines.push_back(line);
        text.remove_prefix(line.size());
        if (text.empty())
            return lines;
        // Drops one separator only, so two line feeds in a row keep the empty line between them.
        // One at the very end leaves an empty last line.
        if (text.front() == U'\n' || text.front() == U' ')
            text.remove_prefix(1);
    }
}

} // namespace

Text::Text(Display& display, std::string_view text, TextStyle style)
    : DisplayObject(display), text_(text), style_(std::move(style)), font_(display.assets().font(style_.font)) {
    layOut();
}

void Text::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Text::layOut() {
    letters_.clear();
    if (!font_)
        return;
    const float em = style_.fontSize;
    const float lineHeight = font_->lineHeight() * em;
    // The lines are views into this string, so it has to outlive them.
    const std::u32string characters = decodeUtf8(text_);
    const auto lines = breakLines(*font_, characters, style_.width / em);

    size_ = {style_.width, style_.height > 0 ? style_.height : lineHeight * static_cast<float>(lines.size())};
    if (style_.width <= 0)
        for (const auto line : lines)
            size_.width = std::max(size_.width, measure(*font_, line) * em);

    // The part of the spare width that goes in front: a line of 60 in a width of 100 starts at 0,
    // 20 or 40.
    const float share = style_.align == Align::left ? 0 : style_.align == Align::center ? 0.5f : 1;
    float top = 0;
    for (const auto line : lines) {
        // The first line stays even when it is too high. Half a unit of slack forgives rounding.
        if (top > 0 && top + lineHeight > size_.height + 0.5f)
            break;
        const Point start((size_.width - measure(*font_, line) * em) * share, top + font_->ascent() * em);
        walk(*font_, line, [&](unsigned index, float along) {
            letters_.push_back({index, start + Point(along * em, 0)});
        });
        top += lineHeight;
    }
}

int Text::rasterSize(float pixelSize) {
    const int exact = static_cast<int>(std::ceil(std::min(pixelSize, float(GlyphAtlas::largestPixelSize))));
    // The first size, or one that repeats, is used as it is. Going from 30 to 33 gives 64 for that
    // draw, and 33 once the size holds still.
    const int before = std::exchange(lastPixelSize_, exact);
    if (before == 0 || before == exact)
        return exact;
    // While it grows or shrinks, a few sizes must do, or every step would fill the atlas with another.
    return std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(exact))), GlyphAtlas::largestPixelSize);
}

void Text::draw(Painter& painter, const Brush& brush) {
    const float pixelSize = style_.fontSize * brush.scale() * painter.pixelsPerUnit();
    // Written so that NaN is turned away too. From 1 up, the raster size can't be 0, which
    // `drawLetters` divides by. The box is grown because letters and outline can reach past it.
    if (!(pixelSize >= 1) ||
        !brush.transform.apply(Rect::around({}, size_).grown(style_.fontSize)).overlaps(brush.clip))
        return;
    const int raster = rasterSize(pixelSize);
    if (strokeWidth > 0) {
        // The copies overlap, so each must fade faster than the text.
        const Brush stroke = brush.tinted(strokeColor.withAlpha(strokeColor.a * brush.color.a * brush.color.a));
        // Puts the diagonal copies as far out as the straight ones.
        constexpr float d = 0.7071f;
        for (const Point way : {Point{1, 0}, {d, d}, {0, 1}, {-d, d}, {-1, 0}, {-d, -d}, {0, -1}, {d, -d}})
            drawLetters(painter, stroke, raster, way * strokeWidth);
    }
    // Drawn last, to cover the inner part of the outline's copies.
    drawLetters(painter, brush.tinted(fillColor), raster, {});
}

void Text::drawLetters(Painter& painter, const Brush& brush, int raster, Point shift) const {
    // With font size 24 and raster size 48, a pixel covers half a unit. The raster size thus
    // changes the sharpness and not the size.
    const float unitsPerPixel = style_.fontSize / static_cast<float>(raster);
    // Pens count from the top-left corner, but the object's origin is its centre.
    const Point corner = style_.offset + shift - Point(size_.width / 2, size_.height / 2);
    Brush pen = brush;
    for (const Letter& letter : letters_) {
        pen.transform = brush.transform * Transform::placed(corner + letter.pen, 0, {unitsPerPixel, unitsPerPixel});
        painter.frame(pen, painter.glyphs().glyph(*font_, letter.index, raster));
    }
}

} // namespace engine
