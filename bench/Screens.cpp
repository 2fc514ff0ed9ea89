#include "DrawnSession.h"
#include "drive/Script.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <sys/resource.h>

namespace {

using bench::DrawnSession;

/// Lines of havoc-drive, which a semicolon ends too.
using Lines = std::string;

/// Something that the game shows, for the first time since the launch.
struct Sight {
    std::string name;
    /// From the launch to just before it.
    Lines way;
    /// What brings it up.
    Lines entrance;
};

std::vector<Sight> sights() {
    const Lines player = R"(until scene logoSplash; set chosenAvatar "olaf_quillby"; set chosenCostume "olaf_quillby";
        set unlockedAvatars ["olaf_quillby"]; set forceTutorial 2; set useGacha true; set ratePrompt -1;
        set coins 1000; set hiScore 99999;)";
    const Lines title = player + "until button playButton; wait 500;";
    const Lines map = title + "render selectState; until button stateButton; wait 500;";
    const Lines shop = title + "tap shopButton; until scene shop; wait 500; tap olaf_quillby_beach;";
    const Lines visit = R"(render gameScene {"us_state": "vermont"};)";
    const Lines firstMission = title + "set tutorialStep 2;" + visit + "wait 2000;";
    const Lines crushed = firstMission + "tap 375 600; until button skipButton;";
    const Lines hub = crushed + "tap skipButton; until button giftButton; wait 500;";
    const Lines veteran = title + "set tutorialStep 11;";
    return {
        {"splash", "until scene logoSplash", "wait 500"},
        {"pick", "wait 2000", "until scene pickCandidate"},
        {"title", player + "wait 2000", "until scene title"},
        {"quit", title, "back"},
        {"gameModes", title, "tap playButton"},
        {"election", title, "tap electionButton"},
        {"promotion", title, "tap tshirtButton"},
        {"settings", title, "tap optionButton; until scene setting"},
        {"credits", title + "tap optionButton; until button creditsButton", "tap creditsButton"},
        {"map", title + "tap playButton; until button primaryButton", "tap primaryButton; until scene selectState"},
        {"earlyDraw", map, "tap skipButton"},
        {"shop", title, "tap shopButton; until scene shop"},
        {"dialog", shop, "tap buyButton"},
        {"booth", shop, "tap gachaButton"},
        {"boothPrize", shop + "tap gachaButton; wait 500", "tap buyButton; until text Unlocked:"},
        {"tutorial", map, "tap stateButton; until text TAP TO DROP"},
        {"bonusMode", veteran, visit + "until object halo"},
        {"pause", veteran + visit + "until object halo", "back"},
        {"continue", firstMission, "tap 375 600; until button skipButton"},
        {"rankUp", veteran + visit + "play expert 60", "until object newRankLvl"},
        {"stateWon", veteran + "set campaignProgress.vermont 4;" + visit + "play expert 150",
         "until button nextButton"},
        {"gameOver", crushed, "tap skipButton; until button replayButton"},
        {"replay", hub, "tap replayButton; wait 1000"},
        {"gift", hub, "tap giftButton; until button okButton"},
        {"daily", hub, "tap dailyButton"},
        {"share", hub, "tap shareButton"},
        {"shared", hub + "tap shareButton; until button save", "tap save"},
        {"quiz", player + "set triggerTrivia 1;" + crushed, "tap skipButton; until button answer"},
        {"prizeCard",
         player + "set triggerTrivia 1;" + crushed +
             "tap skipButton; until button answer; back; tap answer; until button skip; tap skip; tap answer;"
             "until text You got; until button skip",
         "tap skip; until button openButton; tap openButton; until button share"},
    };
}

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
    for (const Sight& sight : sights())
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
