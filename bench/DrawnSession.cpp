/*
 * Runs a game session step by step, rendering picture and sound and timing each drawn frame for
 * the benchmarks.
 */
#include "DrawnSession.h"

#include "Stage.h"

#include <thread>

namespace bench {

DrawnSession::DrawnSession(desktop::OpenAlSpeaker& loopback)
    : Session({.host = {.size = screen}, .speaker = &loopback}), speaker_(loopback) {
    renderer().decodesAhead = true;
}

void DrawnSession::step() {
    // While hurrying, 19 steps of 20 go undrawn, unless images are loading.
    if (hurries && ++hurriedSteps_ % 20 != 0 && !renderer().gl().isLoading())
        return Session::step();

    const auto start = std::chrono::steady_clock::now();
    Session::step();
    runtime().render();
    renderer().gl().finish();
    frameTimes_.emplace_back(std::chrono::steady_clock::now() - start);

    // A sound device mixes on a thread of its own.
    speaker_.render(sampleRate / framesPerSecond);
    // The wait comes after the time is recorded, so it doesn't lengthen the frame.
    if (renderer().gl().isLoading())
        std::this_thread::sleep_until(start + frameTime);
}

std::vector<Duration> DrawnSession::takeFrameTimes() {
    std::ranges::sort(frameTimes_);
    return std::exchange(frameTimes_, {});
}

} // namespace bench
