#pragma once

#include "engine/files/Bitmap.h"

#include <memory>
#include <utility>

namespace engine {

/// The pixels behind images: a PNG file that only a renderer decodes, or a bitmap in memory.
class Texture {
public:
    /// What the renderer keeps for a texture, freed with it.
    struct Backend {
        virtual ~Backend() = default;
    };

    /// A range of rows, without `end`.
    struct Rows {
        int begin = 0;
        int end = 0;

        bool empty() const { return begin >= end; }
    };

    Texture(std::filesystem::path file, Size size) : file_(std::move(file)), size_(size) {}
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)), size_(bitmap_.width, bitmap_.height) {}

    Size size() const { return size_; }
    std::size_t bytes() const { return static_cast<std::size_t>(size_.width * size_.height) * sizeof(Pixel); }

    /// Empty for a bitmap in memory.
    const std::filesystem::path& file() const { return file_; }
    /// Empty for a file.
    const Bitmap& bitmap() const { return bitmap_; }

    /// Opens some rows of the bitmap for writing.
    Bitmap& edit(Rows rows) {
        edited_ = edited_.empty() ? rows : Rows{std::min(edited_.begin, rows.begin), std::max(edited_.end, rows.end)};
        return bitmap_;
    }
    /// The rows that were edited since the last call.
    Rows takeEdits() { return std::exchange(edited_, {}); }

    std::unique_ptr<Backend> backend;

private:
    std::filesystem::path file_;
    Bitmap bitmap_;
    Size size_;
    Rows edited_;
};

} // namespace engine
