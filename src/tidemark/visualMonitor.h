#pragma once

#include "brio/vocabulary.h"

namespace brio {
class Root;
}

namespace tidemark {

using namespace vocabulary;

/// A bar across the top of the screen with the frame rate, the memory in use and the number of display objects.
/// It keeps itself in front.
class visualMonitor : public Group {
public:
    static constexpr float fontSize = 16;
    static constexpr int updateFreq = engine::framesPerSecond / 10;

    explicit visualMonitor(brio::Root& root);

    Ref<engine::Text> text;

private:
    void update();

    brio::Root& root_;
    int updateCount_ = 0;
    /// By the device's clock: game time would always say 60.
    Instant previousFrame_;
};

} // namespace tidemark
