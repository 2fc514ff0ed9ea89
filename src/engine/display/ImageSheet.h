#pragma once

#include "engine/display/Frame.h"
#include "engine/display/FrameTable.h"

namespace engine {

/// A texture cut into frames, numbered from 1.
class ImageSheet {
public:
    ImageSheet(const std::shared_ptr<Texture>& texture, const FrameTable& table);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    /// Throws for a number that the sheet lacks.
    const Frame& frame(int number) const;

private:
    std::vector<Frame> frames_;
};

} // namespace engine
