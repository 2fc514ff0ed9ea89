#pragma once

#include "art/Files.h"
#include "art/Frame.h"

#include <functional>

namespace art {

/// Who reads a sheet's frame table: the sprite atlas, or a skeleton.
enum class TableKind { sprite, skeleton };

/// Frames packed into one image.
class Sheet {
public:
    /// Throws when two frames share a name or they don't fit the largest sheet.
    Sheet(const Frames& frames, const std::function<bool(const std::string& name)>& isTrimmed);

    const Bitmap& image() const { return image_; }
    /// Lists the frames in the byte order of their file names.
    Json table(TableKind kind) const;

private:
    struct Entry {
        std::string name;
        Box source;
        Box kept;
        Box place;
        /// Was to be trimmed, even if it had no margin to lose.
        bool trimmed = false;
    };

    Json spriteTable() const;
    Json skeletonTable() const;

    std::vector<Entry> entries_;
    Bitmap image_;
};

} // namespace art
