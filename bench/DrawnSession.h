#pragma once

#include "desktop/OpenAlSpeaker.h"
#include "drive/Session.h"

namespace bench {

/// The game as it runs in a window of 450 × 800: every step is drawn to the last pixel, sounds are decoded, and
/// saves reach the disk. It waits out a step's time only while images are loading in the background.
class DrawnSession : public drive::Session {
public:
    explicit DrawnSession(desktop::OpenAlSpeaker& loopback);

    void step() override;

    /// How long the frames since the last call took, from the shortest to the longest.
    std::vector<engine::Duration> takeFrameTimes();

    static constexpr int sampleRate = 44100;
    /// Draws only now and then, on the way to what is measured.
    bool hurries = false;

private:
    desktop::OpenAlSpeaker& speaker_;
    std::vector<engine::Duration> frameTimes_;
    int hurriedSteps_ = 0;
};

} // namespace bench
