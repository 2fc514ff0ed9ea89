#pragma once

#include "engine/display/Font.h"
#include "engine/display/Frame.h"

#include <map>

namespace engine {

/// Glyphs rasterised at the sizes they are shown at, packed in rows into shared textures.
class GlyphAtlas {
public:
    static constexpr int largestPixelSize = 400;

    /// The frame's area is in pixels from the pen. It is good until `trim`.
    const Frame& glyph(const Font& font, unsigned index, int pixelSize);
    /// Starts afresh once too many sizes have piled up. Call it between pictures.
    void trim();

private:
    Frame pack(const Font::Coverage& coverage);

    std::map<std::tuple<const Font*, int, unsigned>, Frame> frames_;
    std::shared_ptr<Texture> page_;
    int pages_ = 0;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

} // namespace engine
