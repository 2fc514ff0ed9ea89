#pragma once

#include "engine/display/DrawList.h"

#include <span>

namespace desktop {

/// The quads of one picture, as OpenGL's vertex input. It belongs to the context that is current, and goes with it.
class QuadBuffer {
public:
    QuadBuffer();

    void fill(std::span<const engine::Quad> quads);
    void draw(std::size_t first, std::size_t count) const;

private:
    std::size_t indexedQuads_ = 0;
};

} // namespace desktop
