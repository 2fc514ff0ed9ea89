#pragma once

#include "engine/Geometry.h"

#include <memory>

namespace engine {

class Texture;

/// One picture in a texture.
struct Frame {
    /// None for an image that is missing, which draws nothing.
    std::shared_ptr<Texture> texture;
    /// The kept pixels, from 0 to 1 across the texture.
    Rect uv{0, 0, 1, 1};
    /// Where the kept pixels lie, around the centre of the untrimmed picture.
    Rect area;
    /// The size before trimming.
    Size size;

    /// All of a texture.
    static Frame whole(std::shared_ptr<Texture> texture);
};

} // namespace engine
