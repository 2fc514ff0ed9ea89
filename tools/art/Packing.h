#pragma once

#include "art/Bitmap.h"

#include <optional>

namespace art {

constexpr int maxSheetSize = 2048;

/// Where each of a list of pictures lies in a sheet.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Box> places;
};

/// Lays out boxes of these sizes, upright, on as small a sheet as it can find. Each has a gutter of its own, wide
/// enough that no neighbour shows in it down to a quarter of its size. Nothing when they don't fit the largest sheet.
std::optional<Packing> pack(const std::vector<Box>& sizes);

/// Copies the part `kept` of an image to its place, and fills its gutter with the pixels of its edge.
void copyToSheet(const Bitmap& image, Box kept, Box place, Bitmap& sheet);

} // namespace art
