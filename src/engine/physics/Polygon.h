#pragma once

#include "engine/Geometry.h"

#include <array>
#include <vector>

namespace engine {

using Triangle = std::array<Point, 3>;

/// Positive when the corners run clockwise on the screen.
double signedArea(const std::vector<Point>& corners);
/// Clockwise, without corners that lie on a straight edge.
std::vector<Point> convexHull(std::vector<Point> points);
/// Cuts a simple polygon into triangles. Gives none when it finds that the edges cross.
std::vector<Triangle> triangulate(std::vector<Point> corners);

} // namespace engine
