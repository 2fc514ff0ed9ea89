#pragma once

#include "engine/display/Texture.h"

namespace desktop {

/// A texture as OpenGL has it. Making and changing one needs a current context.
struct GlTexture {
    /// 0 for a damaged image.
    unsigned name = 0;
    bool isOpaque = false;
    bool hasMipmaps = false;
    engine::Size texels;

    /// With mipmaps, and complete for every context that shares it. A scale below 1 makes it that much smaller.
    static GlTexture fromFile(const std::filesystem::path& file, float scale = 1);
    static GlTexture fromBitmap(const engine::Bitmap& bitmap);
    /// Takes over those rows of the bitmap that it was made from.
    void update(const engine::Bitmap& bitmap, engine::Texture::Rows rows) const;
};

} // namespace desktop
