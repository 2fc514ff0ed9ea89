#pragma once

#include "engine/files/Bitmap.h"

#include <cstdio>
#include <memory>

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Decodes a PNG file from the top down, so that a large one need never be in memory as a whole. Safe on any thread.
class PngReader {
public:
    /// Reads only the header.
    explicit PngReader(const std::filesystem::path& path);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    /// Not when the file is missing, no PNG, or larger than a texture can be.
    bool isOpen() const { return height_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// That many more rows, or as many as are left; an interlaced file gives all at once. Nothing when the file is
    /// damaged, and then it must not be asked again.
    std::optional<Bitmap> next(int rows);

private:
    // libpng leaves these two by a long jump when it fails, so they hold nothing that has a destructor.
    void readHeader();
    bool readRows(Bitmap& band);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int passes_ = 1;
    int rowsRead_ = 0;
};

} // namespace engine
