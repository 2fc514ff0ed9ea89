#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A typeface. Its lengths are fractions of the font size.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    /// How much of each pixel a glyph covers, and where that lies from the pen's place on the baseline.
    struct Coverage {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> rows;
    };

    /// Takes the content of a font file. Throws when it is none.
    explicit Font(std::string file);

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    Glyph glyph(char32_t character) const;
    float kerning(unsigned leftIndex, unsigned rightIndex) const;
    Coverage rasterise(unsigned index, int pixelSize) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    std::string file_;
    std::unique_ptr<FT_LibraryRec_, Closer> library_;
    std::unique_ptr<FT_FaceRec_, Closer> face_;
    float unit_ = 0;
    float ascent_ = 0;
    float lineHeight_ = 0;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
