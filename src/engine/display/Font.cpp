/*
 * Reads a font with FreeType and gives its measures as fractions of the font size, and its glyphs
 * as coverage bitmaps in pixels. `glyph` turns a character into the index that `kerning` and
 * `rasterise` take. FreeType reads from `file_` without copying it, so the members' order matters:
 * the face closes first, then the library, and the bytes go last.
 */
#include "engine/display/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <stdexcept>

namespace engine {

void Font::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void Font::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

Font::Font(std::string file) : file_(std::move(file)) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file_.data()), static_cast<FT_Long>(file_.size()),
                           0, &face);
    // Both are handed over before the check, so that a throw still frees them.
    library_.reset(library);
    face_.reset(face);
    if (!face || !FT_IS_SCALABLE(face))
        throw std::runtime_error("not a scalable font");
    unit_ = 1.f / face->units_per_EM;
    ascent_ = face->ascender * unit_;
    // The descender is normally negative: 800 and -200 in an em of 1000 give a line height of 1.
    lineHeight_ = static_cast<float>(face->ascender - face->descender) * unit_;
}

Font::Glyph Font::glyph(char32_t character) const {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(face_.get(), character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face_.get(), index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<float>(advance) * unit_};
    }
    return entry->second;
}

float Font::kerning(unsigned leftIndex, unsigned rightIndex) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_.get(), leftIndex, rightIndex, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) * unit_;
}

Font::Coverage Font::rasterise(unsigned index, int pixelSize) const {
    if (FT_Set_Pixel_Sizes(face_.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face_.get(), index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlot slot = face_->glyph;
    // FreeType measures the top upwards from the baseline, while here y grows downwards, hence the
    // sign.
    Coverage coverage{slot->bitmap_left, -slot->bitmap_top, static_cast<int>(slot->bitmap.width),
                      static_cast<int>(slot->bitmap.rows)};
    for (std::ptrdiff_t y = 0; y < coverage.height; ++y) {
        // Rows may be padded, so they are stepped by pitch but copied by width.
        const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        coverage.rows.insert(coverage.rows.end(), row, row + coverage.width);
    }
    return coverage;
}

} // namespace engine
