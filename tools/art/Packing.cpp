/*
 * Finds places for pictures on a sheet and copies them there with their gutters. `pack` tries
 * several orders and widths, and keeps the layout with the smallest area. For each try,
 * `packInOrder` asks a fresh `FreeSpace` for one cell after another. `copyToSheet` relies on the
 * same grid and gutter as the layout, so the two must change together.
 */
#include "art/Packing.h"

#include <numeric>

namespace art {
namespace {

/// One texel of the quarter-size mipmap. Pictures start on this grid and have this much gutter on every side, except
/// at the border of the sheet, where the texture is clamped anyway.
constexpr int gutter = 4;

// Rounds a length up to the grid: 13 becomes 16, and 16 stays.
int onGrid(int length) {
    return (length + gutter - 1) / gutter * gutter;
}

bool contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// The unused room of a sheet, as the list of all its largest rectangles, which overlap.
class FreeSpace {
public:
    FreeSpace(int width, int height) : rooms_{{0, 0, width, height}} {}

    /// Takes the highest, then the leftmost, place that is large enough.
    std::optional<Box> take(int width, int height) {
        std::optional<Box> best;
        for (const Box& room : rooms_)
            if (room.width >= width && room.height >= height &&
                (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)))
                best = Box{room.x, room.y, width, height};
        if (best)
            remove(*best);
        return best;
    }

private:
    // Replaces each room that the used box touches by what is left of it on the four sides, at
    // full height or width. A box of 30 by 20 in the corner of a 100 by 100 room leaves 70 by 100
    // to its right and 100 by 80 below, which overlap.
    void remove(const Box& used) {
        std::vector<Box> pieces;
        for (const Box& room : rooms_) {
            if (used.x >= room.right() || room.x >= used.right() || used.y >= room.bottom() ||
                room.y >= used.bottom()) {
                pieces.push_back(room);
                continue;
            }
            pieces.push_back({room.x, room.y, used.x - room.x, room.height});
            pieces.push_back({used.right(), room.y, room.right() - used.right(), room.height});
            pieces.push_back({room.x, room.y, room.width, used.y - room.y});
            pieces.push_back({room.x, used.bottom(), room.width, room.bottom() - used.bottom()});
        }
        // A box is never larger in width plus height than one that contains it. With the largest
        // first, checking against the rooms already kept is enough to drop contained pieces and
        // duplicates.
        std::ranges::stable_sort(pieces, std::greater{}, [](const Box& piece) { return piece.width + piece.height; });
        rooms_.clear();
        for (const Box& piece : pieces)
            if (!piece.empty() && std::ranges::none_of(rooms_, [&](const Box& room) { return contains(room, piece); }))
                rooms_.push_back(piece);
    }

    std::vector<Box> rooms_;
};

std::optional<Packing> packInOrder(const std::vector<Box>& sizes, const std::vector<std::size_t>& order, int width) {
    // The space is larger than the sheet by a gutter on each side, so pictures at the border have
    // theirs outside. That shift cancels the gutter within the cell, and a picture takes its
    // cell's position unchanged. A picture 13 wide has a cell of 16 + 8 = 24, so its right
    // neighbour can start at x = 24.
    FreeSpace space(width + 2 * gutter, maxSheetSize + 2 * gutter);
    // Starting at one gutter gives even an empty list a sheet of 4 by 4.
    Packing packing{gutter, gutter, sizes};
    for (const std::size_t index : order) {
        Box& place = packing.places[index];
        const auto cell = space.take(onGrid(place.width) + 2 * gutter, onGrid(place.height) + 2 * gutter);
        if (!cell)
            return std::nullopt;
        place.x = cell->x;
        place.y = cell->y;
        packing.width = std::max(packing.width, onGrid(place.right()));
        packing.height = std::max(packing.height, onGrid(place.bottom()));
    }
    return packing;
}

} // namespace

std::optional<Packing> pack(const std::vector<Box>& sizes) {
    constexpr int widthStep = 128;
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::optional<Packing> best;
    for (const auto side : {&Box::height, &Box::width}) {
        // The second sort is stable and works on the result of the first, so boxes of equal width
        // stay ordered by height.
        std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return sizes[index].*side; });
        for (int width = maxSheetSize; width > 0; width -= widthStep)
            if (auto packing = packInOrder(sizes, order, width);
                packing && (!best || packing->width * packing->height < best->width * best->height))
                best = std::move(packing);
    }
    return best;
}

// Clamping repeats the nearest edge pixel in the gutter. For 13 pixels placed at x = 24, columns
// 20 to 23 copy the first one and 37 to 43 the last, unless the sheet ends sooner. `kept` must
// hold at least one pixel, or the clamp has no valid range.
void copyToSheet(const Bitmap& image, Box kept, Box place, Bitmap& sheet) {
    const int right = std::min(sheet.width(), onGrid(place.right()) + gutter);
    const int bottom = std::min(sheet.height(), onGrid(place.bottom()) + gutter);
    for (int y = std::max(0, place.y - gutter); y < bottom; ++y)
        for (int x = std::max(0, place.x - gutter); x < right; ++x)
            sheet.at(x, y) = image.at(kept.x + std::clamp(x - place.x, 0, kept.width - 1),
                                      kept.y + std::clamp(y - place.y, 0, kept.height - 1));
}

} // namespace art
