#pragma once

#include "engine/Geometry.h"

namespace desktop {

/// An OpenGL ES 3 context with somewhere to draw.
class Surface {
public:
    virtual ~Surface() = default;

    /// Directs this thread's GL calls here.
    virtual void makeCurrent() = 0;
    /// In pixels.
    virtual engine::Size size() const = 0;
};

} // namespace desktop
