/*
 * Keeps two kinds of fonts: records that give a short key to a named font and its offsets, and
 * bitmap fonts, which are stored among the root's constants. Glyph heights belong to neither and
 * are shared by the bitmap fonts.
 */
#include "brio/display/Fonts.h"

#include "brio/Root.h"

namespace brio {

void Fonts::init(std::string_view name, std::string_view key, float xOffset, float yOffset) {
    // The three reserved words are refused just like keys in use.
    if (find(key) || key == "print" || key == "init" || key == "bitmap")
        throw std::logic_error("Could not add " + std::string(key) + " to fonts");
    const bool shifted = root_.platform.ios;
    records_.emplace(key, FontRecord{std::string(name), shifted ? xOffset : 0, shifted ? yOffset : 0});
}

const FontRecord* Fonts::find(std::string_view key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &found->second;
}

void Fonts::print() const {
    for (const std::string& name : root_.runtime.assets.fontNames())
        root_.print(name);
}

void Fonts::bitmap(std::string_view sheetPath, const std::string& name, float kerning,
                   std::optional<GlyphHeights> heights) {
    root_.constants.override(name, Table{BitmapFont{name, root_.atlas(sheetPath), kerning}});
    if (heights)
        heights_ = std::move(*heights);
}

const BitmapFont* Fonts::findBitmap(std::string_view name) const {
    const Table* record = root_.constants.find<Table>(name);
    // The pointer form of `any_cast` gives null when the constant of that name holds something
    // other than a bitmap font.
    return record ? std::any_cast<BitmapFont>(&record->content) : nullptr;
}

} // namespace brio
