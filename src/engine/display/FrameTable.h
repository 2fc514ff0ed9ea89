#pragma once

#include "engine/Geometry.h"
#include "engine/files/Json.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Where the frames lie in a packed sheet. Frames are numbered from 1.
struct FrameTable {
    struct Record {
        /// The file name in a sprite table; empty in a skeleton's.
        std::string name;
        Rect textureRect;
        /// Where the kept pixels begin in the untrimmed picture.
        Point sourceOffset;
        Size sourceSize;
    };

    std::vector<Record> frames;
    /// The size of the sheet that the rectangles were measured on, when it isn't the image's own.
    std::optional<Size> sheetContentSize;
    /// Attachment name to frame number, in a skeleton's table.
    std::map<std::string, int, std::less<>> frameIndex;

    std::optional<int> getFrameIndex(std::string_view name) const;

    /// Reads either of the packer's formats. Throws when it is neither.
    static FrameTable parse(const Json& table);
};

} // namespace engine
