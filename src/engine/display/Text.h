#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

class Font;

enum class Align { left, center, right };

struct TextStyle {
    /// An empty or unknown name is the system font.
    std::string font;
    float fontSize = 24;
    /// Above 0, the text is that wide and wraps between words.
    float width = 0;
    /// Above 0, the text is that high and leaves out the lines that don't fit.
    float height = 0;
    Align align = Align::left;
    /// Shifts what is drawn without showing in the position or the bounds.
    Point offset;
};

/// UTF-8 text, on as many lines as its line feeds and its width call for. White until it is given a `fillColor`.
class Text : public DisplayObject {
public:
    Text(Display& display, std::string_view text, TextStyle style);

    /// An outline around the letters, which doesn't count towards the size. Keep it thinner than their stems.
    float strokeWidth = 0;
    Color strokeColor;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setText(long long number) { setText(std::to_string(number)); }
    const TextStyle& style() const { return style_; }

    std::optional<Rect> localBounds() const override { return Rect::around({}, size_); }

protected:
    void draw(Painter& painter, const Brush& brush) override;

private:
    struct Letter {
        unsigned index;
        /// On the baseline, from the text's top-left corner.
        Point pen;
    };

    void layOut();
    void drawLetters(Painter& painter, const Brush& brush, int raster, Point shift) const;
    int rasterSize(float pixelSize);

    std::string text_;
    TextStyle style_;
    const Font* font_;
    std::vector<Letter> letters_;
    Size size_;
    int lastPixelSize_ = 0;
};

} // namespace engine
