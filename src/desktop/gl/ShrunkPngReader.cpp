/*
 * Shrinks a PNG by area averaging while it is being decoded, so the full-size image is never held
 * in memory. The constructor works out once how each file column and row divides between new ones.
 * `next` then pulls bands from the file, `add` spreads each row over two rows of running sums, and
 * `finishRow` rounds the first of these into `made_`, from which bands are handed out in order.
 */
#include "desktop/gl/ShrunkPngReader.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Bitmap;
using engine::Pixel;

namespace {

// Very thin images keep at least one pixel: 3 at a scale of 0.1 rounds to 0 and becomes 1.
int shrunk(int size, float scale) {
    return scale < 1 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))) : size;
}

} // namespace

ShrunkPngReader::ShrunkPngReader(const std::filesystem::path& path, float scale)
    : png_(path), width_(shrunk(png_.width(), scale)), height_(shrunk(png_.height(), scale)),
      columns_(shares(png_.width(), width_)), rows_(shares(png_.height(), height_)),
      current_(static_cast<std::size_t>(width_ + 1) * 4), following_(current_) {}

std::vector<ShrunkPngReader::Share> ShrunkPngReader::shares(int from, int to) {
    // Measured in new pixels, old pixel i spans [i * ratio, (i + 1) * ratio), which is at most one long. Its share of
    // a new pixel is the length that they have in common, so the shares of each new pixel add up to one.
    const double ratio = static_cast<double>(to) / from;
    std::vector<Share> result;
    result.reserve(static_cast<std::size_t>(from));
    for (int i = 0; i < from; ++i) {
        const double begin = i * ratio;
        const double boundary = std::min(std::floor(begin) + 1, (i + 1) * ratio);
        // Shrinking 5 to 2 gives a ratio of 0.4. Pixel 2 spans 0.8 to 1.2, so its target is 0,
        // with 0.2 here and 0.2 for the next. The clamp keeps a rounding error from pointing past
        // the last pixel.
        result.push_back({std::min(static_cast<int>(begin), to - 1), static_cast<float>(boundary - begin),
                          static_cast<float>((i + 1) * ratio - boundary)});
    }
    return result;
}

std::optional<Bitmap> ShrunkPngReader::next(int rows) {
    if (width_ == png_.width() && height_ == png_.height())
        return png_.next(rows);
    const auto madeRows = [&] { return static_cast<int>(made_.size()) / width_; };
    while (madeRows() < rows && rowsRead_ < png_.height()) {
        const auto source = png_.next(16);
        if (!source)
            return std::nullopt;
        for (int y = 0; y < source->height; ++y) {
            const Share& share = rows_[static_cast<std::size_t>(rowsRead_++)];
            // Targets never decrease, so once a row aims further down, the rows above it have all
            // their shares.
            while (rowsMade_ < share.target)
                finishRow();
            add(&source->at(0, y), share);
        }
    }
    // No later row is left to push the last ones out.
    while (rowsRead_ == png_.height() && rowsMade_ < height_)
        finishRow();

    Bitmap band(width_, std::min(rows, madeRows()));
    const auto end = made_.begin() + static_cast<std::ptrdiff_t>(band.pixels.size());
    std::copy(made_.begin(), end, band.pixels.begin());
    made_.erase(made_.begin(), end);
    return band;
}

void ShrunkPngReader::add(const Pixel* row, const Share& share) {
    for (auto [sums, weight] : {std::pair{current_.data(), share.here}, {following_.data(), share.next}}) {
        // Tiny weights are rounding residue, or a row that lies wholly in one new row.
        if (weight < 1e-4f)
            continue;
        for (int x = 0; x < png_.width(); ++x) {
            const Share& column = columns_[static_cast<std::size_t>(x)];
            const float left = weight * column.here;
            const float right = weight * column.next;
            const std::uint8_t parts[] = {row[x].r, row[x].g, row[x].b, row[x].a};
            float* at = sums + static_cast<std::ptrdiff_t>(column.target) * 4;
            for (int i = 0; i < 4; ++i) {
                at[i] += left * static_cast<float>(parts[i]);
                // For the last column this lands in the spare pixel at the end of the sums, which
                // `finishRow` never reads.
                at[i + 4] += right * static_cast<float>(parts[i]);
            }
        }
    }
}

void ShrunkPngReader::finishRow() {
    const auto part = [](float sum) { return static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L)); };
    for (int x = 0; x < width_; ++x) {
        const float* sum = &current_[static_cast<std::size_t>(x) * 4];
        made_.push_back({part(sum[0]), part(sum[1]), part(sum[2]), part(sum[3])});
    }
    // The next row already holds the shares that spilled into it, so it becomes the current one
    // and only the other is cleared.
    std::swap(current_, following_);
    std::ranges::fill(following_, 0.f);
    ++rowsMade_;
}

} // namespace desktop
