#include "engine/display/GlyphAtlas.h"

#include "engine/display/Texture.h"

namespace engine {

namespace {

/// Room for the largest glyph and little more: a page takes its memory twice, here and in the renderer.
constexpr int pageSize = 512;
constexpr int mostPages = 12;
/// A clear edge, drawn with the glyph, so that filtering fades it out instead of cutting it off.
constexpr int margin = 1;

} // namespace

const Frame& GlyphAtlas::glyph(const Font& font, unsigned index, int pixelSize) {
    const auto [entry, isNew] = frames_.try_emplace({&font, pixelSize, index});
    if (isNew)
        entry->second = pack(font.rasterise(index, pixelSize));
    return entry->second;
}

void GlyphAtlas::trim() {
    if (pages_ > mostPages)
        *this = {};
}

Frame GlyphAtlas::pack(const Font::Coverage& coverage) {
    const int width = coverage.width + 2 * margin;
    const int height = coverage.height + 2 * margin;
    if (coverage.rows.empty() || width > pageSize || height > pageSize)
        return {};
    if (x_ + width > pageSize) {
        y_ += std::exchange(rowHeight_, 0);
        x_ = 0;
    }
    if (!page_ || y_ + height > pageSize) {
        page_ = std::make_shared<Texture>(Bitmap(pageSize, pageSize));
        ++pages_;
        x_ = y_ = rowHeight_ = 0;
    }

    Bitmap& bitmap = page_->edit({y_, y_ + height});
    auto covered = coverage.rows.begin();
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x, ++covered)
            bitmap.at(x_ + margin + x, y_ + margin + y) = {*covered, *covered, *covered, *covered};

    const Size size(width, height);
    const Rect uv = Transform{.a = 1.f / pageSize, .d = 1.f / pageSize}.apply(Rect::at(Point(x_, y_), size));
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return {page_, uv, Rect::at(Point(coverage.left - margin, coverage.top - margin), size), size};
}

} // namespace engine
