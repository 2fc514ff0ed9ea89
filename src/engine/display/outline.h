#pragma once

#include "engine/display/Frame.h"
#include "engine/files/Bitmap.h"

namespace engine {

/// The edge of the largest solid patch within `area` of a bitmap, clockwise, in pixels from the area's top-left
/// corner. It strays from the true edge by about `coarseness` at most. Empty when all is clear.
std::vector<Point> traceOutline(const Bitmap& bitmap, const Rect& area, float coarseness);
/// The same for a picture, around its centre as an `OutlineShape` wants it. This decodes the whole texture.
std::vector<Point> traceOutline(const Frame& frame, float coarseness);

} // namespace engine
