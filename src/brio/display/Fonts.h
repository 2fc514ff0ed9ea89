#pragma once

#include "brio/display/Atlas.h"

namespace brio {

struct FontRecord {
    std::string name;
    /// How far texts in this font are drawn from where they stand.
    float xOffset = 0;
    float yOffset = 0;
};

/// A font whose glyphs are the frames of a sheet, at their own size for font size 12.
struct BitmapFont {
    std::string name;
    Atlas sheet;
    float kerning = 4;
};

/// How far below the line each character of the bitmap fonts is drawn.
using GlyphHeights = std::map<char, float>;

/// The game's fonts, by short keys.
class Fonts {
public:
    explicit Fonts(Root& root) : root_(root) {}

    /// The offsets count only on iOS. Throws for a key that is taken.
    void init(std::string_view name, std::string_view key, float xOffset = 0, float yOffset = 0);
    const FontRecord* find(std::string_view key) const;
    /// Prints the name of every font on offer.
    void print() const;

    /// Registers a bitmap font among the constants, under exactly its name. `heights` replaces those of all of them.
    void bitmap(std::string_view sheetPath, const std::string& name, float kerning = 4,
                std::optional<GlyphHeights> heights = {});
    const BitmapFont* findBitmap(std::string_view name) const;
    const GlyphHeights& heights() const { return heights_; }

private:
    Root& root_;
    std::map<std::string, FontRecord, std::less<>> records_;
    GlyphHeights heights_;
};

} // namespace brio
