#include "desktop/FramePacer.h"
#include "engine/Random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using desktop::FramePacer;
using engine::Duration;
using namespace std::chrono_literals;

/// Plays a minute on a display that holds each frame until its next refresh, or not at all for a rate of 0.
/// Returns how many frames took each number of steps.
std::map<int, int> playAMinute(double refreshRate) {
    engine::Random jitter(1);
    Duration now{};
    FramePacer pacer(now);
    std::map<int, int> frames;
    while (now < 1min) {
        now = std::max(now, pacer.nextStep()) + Duration(jitter.real(0, 1));
        ++frames[pacer.takeSteps(now)];
        now += 3ms;
        if (refreshRate > 0)
            now = Duration(1000 / refreshRate) * std::ceil(now / Duration(1000 / refreshRate));
    }
    return frames;
}

TEST(FramePacer, TakesSixtyStepsASecondOnAnyDisplayAndNoIdleFrames) {
    for (const double rate : {0.0, 30.0, 50.0, 59.94, 60.0, 144.0}) {
        int total = 0;
        for (const auto& [steps, frames] : playAMinute(rate)) {
            EXPECT_GT(steps, 0) << rate;
            total += steps * frames;
        }
        EXPECT_NEAR(total, 3600, 2) << rate;
    }
}

TEST(FramePacer, JitterCausesNoDoubleSteps) {
    EXPECT_EQ(playAMinute(60)[2], 0);
    EXPECT_LE(playAMinute(59.94)[2], 4);
}

TEST(FramePacer, CatchesUpFourStepsAtMost) {
    FramePacer pacer(0s);
    EXPECT_EQ(pacer.takeSteps(10s), 4);
    EXPECT_EQ(pacer.takeSteps(10s + 1ms), 0);
    EXPECT_EQ(pacer.takeSteps(10s + 17ms), 1);
}

} // namespace
