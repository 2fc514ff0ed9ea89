#pragma once

#include "art/Bitmap.h"

#include <optional>

namespace art {

/// Where a frame comes from that was cut out of a figure.
struct Part {
    std::string id;
    /// The slot that it fills when the figure is a costume.
    std::string slot;
    /// The frame's centre, from the figure's origin.
    Point center;
};

/// One named picture of a sheet.
struct Frame {
    /// Clear pixels kept around the ink of a cut frame, so that its edge is smooth when it is turned.
    static constexpr int margin = 2;

    std::string name;
    Bitmap image;
    std::optional<Part> part;
};

using Frames = std::vector<Frame>;

inline const Frame* findFrame(const Frames& frames, std::string_view name) {
    const auto found = std::ranges::find(frames, name, &Frame::name);
    return found == frames.end() ? nullptr : &*found;
}

} // namespace art
