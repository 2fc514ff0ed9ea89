#pragma once

#include "brio/vocabulary.h"

#include <array>

namespace brio {

class Root;

/// The frame rate and the texture memory, on a bar that starts out above the screen.
class PerformanceBar : public Group {
public:
    explicit PerformanceBar(Root& root);

    /// Slides it in or out.
    void toggle();

private:
    void measure();

    Root& root_;
    Ref<engine::Text> memory_;
    Ref<engine::Text> frameRate_;
    std::array<long long, 30> samples_;
    std::size_t oldest_ = 0;
    /// By the device's clock: game time would always say 60.
    Instant lastFrame_;
};

} // namespace brio
