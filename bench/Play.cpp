#include "AllocationCounter.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "drive/player/Player.h"
#include "game/App.h"
#include "game/events.h"

#include <ctime>

namespace {

using namespace game;

/// A visit to a Large state, after the tutorial.
Root& startVisit(drive::Session& session) {
    Root& root = session.app().root;
    session.wait(100ms);
    root.data.set(keys::tutorialStep, 11);
    root.renderScene("gameScene", true, {.us_state = "texas"});
    session.waitUntil([&] { return drive::sceneName(session) == "gameScene"; });
    // The first picture of a run sets up the lettering. The scene is still black then.
    root.runtime.display.paint();
    return root;
}

/// Times steps as far as the draw list, in this thread's own processor time.
class StepTimer {
public:
    explicit StepTimer(drive::Session& session) : session_(session) {}

    void step() {
        const bench::AllocationCounter allocations;
        const double start = milliseconds();
        session_.step();
        const std::size_t calls = session_.runtime().display.paint().calls.size();
        const double time = milliseconds() - start;
        allocatingSteps_ += allocations.count() > 0;
        drawCalls_ = std::max(drawCalls_, calls);
        times_.push_back(time);
    }

    void report(benchmark::State& state) {
        std::ranges::sort(times_);
        state.counters["median_ms"] = times_[times_.size() / 2];
        state.counters["p99_ms"] = times_[times_.size() * 99 / 100];
        state.counters["worst_ms"] = times_.back();
        state.counters["draw_calls"] = static_cast<double>(drawCalls_);
        state.counters["allocating_steps"] = allocatingSteps_;
    }

private:
    static double milliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    drive::Session& session_;
    std::vector<double> times_;
    std::size_t drawCalls_ = 0;
    int allocatingSteps_ = 0;
};

/// The bonus mode with all eight walkers, twenty coins, and effects that never stop. Nothing is made in its steps.
void BusiestMoment(benchmark::State& state) {
    drive::Session session;
    Root& root = startVisit(session);
    session.wait(5s);
    for (int coin = 0; coin < 20; ++coin)
        root.dispatcher.send(GAME.crushCandidate, {"a rival", root.center()});

    int steps = 0;
    const auto keepBusy = [&] {
        if (steps++ % 20 != 0)
            return;
        for (const auto& effect : {GAME.dust, GAME.disappear, GAME.bubbleBurst})
            root.dispatcher.send(effect, root.center());
    };
    // The first seconds size the buffers.
    StepTimer warmUp(session);
    for (int step = 0; step < 600; ++step) {
        keepBusy();
        warmUp.step();
    }

    StepTimer timer(session);
    for ([[maybe_unused]] const auto iteration : state) {
        keepBusy();
        timer.step();
    }
    timer.report(state);
}
BENCHMARK(BusiestMoment)->Iterations(6000)->Unit(benchmark::kMillisecond);

/// Three minutes of missions and bonus modes, played back from their touches so that the player isn't timed.
void WholeVisit(benchmark::State& state) {
    std::vector<Touch> touches;
    {
        drive::Session session;
        Root& root = startVisit(session);
        root.runtime.input.anyTouch.connect(root.scope, [&](const Touch& touch) { touches.push_back(touch); });
        drive::Player(session, drive::flawless).play(3min);
    }

    drive::Session session;
    engine::Runtime& runtime = startVisit(session).runtime;
    StepTimer timer(session);
    auto next = touches.begin();
    for ([[maybe_unused]] const auto iteration : state) {
        if (next != touches.end() && next->time < runtime.now() + 1.5 * engine::frameTime)
            runtime.input.post(*next++);
        timer.step();
    }
    timer.report(state);
}
BENCHMARK(WholeVisit)->Iterations(3 * 60 * engine::framesPerSecond)->Unit(benchmark::kMillisecond);

/// Play as havoc-drive runs it, with the simulated player's own thinking.
void HeadlessPlay(benchmark::State& state) {
    drive::Session session;
    const engine::Runtime& runtime = startVisit(session).runtime;
    const Duration start = runtime.now();
    for ([[maybe_unused]] const auto iteration : state)
        drive::Player(session, drive::flawless).play(10min);
    const std::chrono::duration<double> played = runtime.now() - start;
    state.counters["game_seconds"] = {played.count(), benchmark::Counter::kIsRate};
}
BENCHMARK(HeadlessPlay)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
