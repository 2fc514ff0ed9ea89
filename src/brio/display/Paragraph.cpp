/*
 * Wraps text into lines and stacks them as children, leaving the making of each line to a function
 * passed in. Changes to text, width or format rebuild the lines, while a new colour is applied to
 * those that exist.
 */
#include "brio/display/Paragraph.h"

#include "brio/strings.h"

namespace brio {

Paragraph::Paragraph(engine::Display& display, std::string_view text, int lineWidth, const ParagraphFormat& format,
                     MakeLine makeLine)
    : Group(display), text_(text), lineWidth_(lineWidth), makeLine_(std::move(makeLine)) {
    setFormat(format);
}

void Paragraph::setText(std::string_view text) {
    text_ = text;
    layOut();
}

void Paragraph::setLineWidth(int lineWidth) {
    lineWidth_ = lineWidth;
    layOut();
}

void Paragraph::setFormat(const ParagraphFormat& format) {
    // `format.font` is only a view, so the name is copied and the stored format pointed at the
    // copy. The copy is complete before `font_` changes, which lets a caller pass this paragraph's
    // own `format()`.
    font_ = std::string(format.font);
    format_ = format;
    format_.font = font_;
    layOut();
}

void Paragraph::setColor(Color color) {
    format_.color = color;
    for (const auto& line : children())
        line->fillColor = color;
}

void Paragraph::layOut() {
    removeChildren();
    for (const std::string& words : wrapWords(text_, lineWidth_)) {
        const auto line = makeLine_(words, format_);
        line->setAnchor({format_.align == Align::left ? 0 : format_.align == Align::right ? 1 : 0.5, 0.5});
        // Size 12 with a line height of 1.5 puts lines at 18, 36 and so on. As x is 0, the anchor
        // alone does the aligning: right-aligned lines end at the origin.
        line->setPosition(0, format_.fontSize * format_.lineHeight * static_cast<float>(numChildren() + 1));
        line->fillColor = format_.color;
        insert(line);
    }
}

} // namespace brio
