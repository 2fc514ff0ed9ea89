#pragma once

#include "brio/vocabulary.h"

namespace brio {

struct ParagraphFormat {
    /// A font record's key, or a font's own name.
    std::string_view font;
    float fontSize = 12;
    /// In font sizes.
    float lineHeight = 1;
    Align align = Align::left;
    Color color = "000"_rgb;
};

/// Words wrapped into lines of at most so many characters, one child for each. The first line stands one line
/// spacing below the origin.
class Paragraph : public Group {
public:
    using MakeLine = std::function<Ref<DisplayObject>(const std::string& text, const ParagraphFormat& format)>;

    Paragraph(engine::Display& display, std::string_view text, int lineWidth, const ParagraphFormat& format,
              MakeLine makeLine);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// In characters.
    int lineWidth() const { return lineWidth_; }
    void setLineWidth(int lineWidth);
    const ParagraphFormat& format() const { return format_; }
    void setFormat(const ParagraphFormat& format);
    void setColor(Color color);

private:
    void layOut();

    std::string text_;
    int lineWidth_;
    std::string font_;
    ParagraphFormat format_;
    MakeLine makeLine_;
};

} // namespace brio
