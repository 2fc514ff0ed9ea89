#pragma once

#include "engine/files/PngReader.h"

namespace desktop {

/// Decodes a PNG file from the top down, made smaller on the way: each new pixel is the mean of the area that it
/// covers, so that a texture takes no more memory than the screen can show.
class ShrunkPngReader {
public:
    /// A scale of 1 or more keeps the size.
    ShrunkPngReader(const std::filesystem::path& path, float scale);

    bool isOpen() const { return png_.isOpen(); }
    int width() const { return width_; }
    int height() const { return height_; }

    /// As `PngReader::next`, in rows of the smaller image.
    std::optional<engine::Bitmap> next(int rows);

private:
    /// Where one row or column of the file goes: a share of it to the new one, the rest to the one after.
    struct Share {
        int target = 0;
        float here = 1;
        float next = 0;
    };
    static std::vector<Share> shares(int from, int to);

    /// Adds a row of the file to the new rows that it covers.
    void add(const engine::Pixel* row, const Share& share);
    void finishRow();

    engine::PngReader png_;
    int width_;
    int height_;
    std::vector<Share> columns_;
    std::vector<Share> rows_;
    int rowsRead_ = 0;
    /// The sums of the row being made and of the one after it, four parts to a pixel, and one pixel to spare.
    std::vector<float> current_;
    std::vector<float> following_;
    int rowsMade_ = 0;
    /// Rows made and not yet handed out.
    std::vector<engine::Pixel> made_;
};

} // namespace desktop
