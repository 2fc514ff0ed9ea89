#include "DrawnSession.h"
#include "drive/Script.h"
#include "drive/Sights.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <sys/resource.h>

namespace {

using bench::DrawnSession;

using drive::Sight;
/// Lines of havoc-drive, which a semicolon ends too.
using Lines = std::string;

void run(DrawnSession& session, Lines lines) {
    std::ranges::replace(lines, ';', '\n');
    std::ostringstream unused;
    drive::runScript(session, lines, unused);
}

/// The time is a whole frame once it has settled, and "worst_ms" the longest frame of its entrance.
void Screen(benchmark::State& state, const Sight& sight) try {
    const auto speaker = desktop::OpenAlSpeaker::openLoopback(DrawnSession::sampleRate);
    DrawnSession session(*speaker);
    session.hurries = true;
    run(session, sight.way);
    session.hurries = false;
    session.takeFrameTimes();
    run(session, sight.entrance + "; wait 800");
    state.counters["worst_ms"] = session.takeFrameTimes().back().count();

    for ([[maybe_unused]] const auto iteration : state) {
        session.step();
        state.SetIterationTime(std::chrono::duration<double>(session.takeFrameTimes().front()).count());
    }
    state.counters["draw_calls"] = session.renderer().gl().drawCalls();
    state.counters["images_MB"] = static_cast<double>(session.runtime().assets.textureBytes()) / (1 << 20);
} catch (const std::runtime_error& failedLine) {
    state.SkipWithError(failedLine.what());
}

[[maybe_unused]] const bool registered = [] {
    for (const Sight& sight : drive::sights())
        benchmark::RegisterBenchmark(("Screen/" + sight.name).c_str(), Screen, sight)
            ->Iterations(engine::framesPerSecond)
            ->MeasureProcessCPUTime()
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

/// Of the whole process, so it means something only for a benchmark that runs alone.
double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Every frame of the tutorial and of the missions and bonus modes that follow it.
void DrawnMissions(benchmark::State& state) {
    const auto speaker = desktop::OpenAlSpeaker::openLoopback(DrawnSession::sampleRate);
    DrawnSession session(*speaker);
    run(session, R"(until scene pickCandidate; wait 500; render gameScene {"us_state": "texas"};
                    until scene gameScene; wait 500)");
    session.takeFrameTimes();
    for ([[maybe_unused]] const auto iteration : state)
        run(session, "play flawless 300");

    const auto times = session.takeFrameTimes();
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times[times.size() / 2].count();
    state.counters["p99_ms"] = times[times.size() * 99 / 100].count();
    state.counters["worst_ms"] = times.back().count();
    state.counters["peak_MB"] = peakResidentMegabytes();
}
BENCHMARK(DrawnMissions)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
