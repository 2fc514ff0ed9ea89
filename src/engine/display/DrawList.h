#pragma once

#include "engine/Color.h"
#include "engine/files/Bitmap.h"

#include <array>

namespace engine {

class Texture;

struct Vertex {
    /// In content units.
    Point position;
    /// From 0 to 1 across the texture.
    Point uv;
    /// Multiplies the texture's colour.
    Pixel color;
};

/// Corners in order around the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// Everything that two quads must share to be drawn together.
struct Material {
    /// None draws the vertices' colours alone.
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::normal;
    bool greyscale = false;
    /// In content units.
    Rect clip;

    friend bool operator==(const Material&, const Material&) = default;
};

struct DrawCall {
    Material material;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

/// One picture, back to front. It is good until the next step.
struct DrawList {
    /// The part of the content that is pictured.
    Rect view;
    std::vector<Quad> quads;
    std::vector<DrawCall> calls;
};

} // namespace engine
