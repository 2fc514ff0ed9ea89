/*
 * Checks how scopes own timers, transitions, signal connections and guarded callbacks, and how the
 * scheduler runs them. Tests start work through a Scope, move the clock on with step or wait, and
 * then look at a shared call counter, at the target's properties or at the number of active tasks.
 * Much of it concerns things that change midway: a scope ended or paused, a target freed, a
 * listener added or cancelled while its signal is emitting.
 */
#include "engine/display/Shape.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

struct Scopes : testing::Test, support::TestRuntime {
    Ref<Shape> box() { return runtime.display.make<Shape>(runtime.display, Size(10, 10)); }
    int active(Task::Kind kind) const { return runtime.scheduler.active(kind); }

    int calls = 0;
    Callback count = [this] { ++calls; };
};
using Timers = Scopes;
using Transitions = Scopes;
using Signals = Scopes;

TEST_F(Scopes, NothingOutlivesItsScopeOrStartsInAnEndedOne) {
    Scope part(scope);
    const auto target = box();
    // Run once before the scope ends and once after, so that both running work and late requests
    // are covered. The guarded callbacks it returns are called by hand afterwards and must do
    // nothing.
    const auto startEverything = [&] {
        part.after(10ms, count);
        part.to(*target, {.time = 10ms, .x = 5}, count);
        runtime.enterFrame.connect(part, count);
        return part.guard(count);
    };
    const auto early = startEverything();
    // Ends the parent only; the part made from it has to end along with it.
    scope.end();
    const auto late = startEverything();
    early();
    late();
    step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target->x, 0);
    for (const auto kind : {Task::Kind::timer, Task::Kind::transition, Task::Kind::listener, Task::Kind::callback})
        EXPECT_EQ(active(kind), 0);
}

TEST_F(Scopes, AClearedScopeStaysInUse) {
    scope.after(10ms, [] { FAIL(); });
    scope.clear();
    scope.after(10ms, count);
    step();
    EXPECT_EQ(calls, 1);
}

// Of the 200 ms, 100 have passed before the pause, and the paused second must not count. The rest
// takes more than five steps and is over by the sixth.
TEST_F(Scopes, APauseHoldsThePartsTooAndKeepsTheTimeLeft) {
    Scope part(scope);
    part.after(200ms, count);
    wait(100ms);
    scope.pause();
    wait(1s);
    scope.resume();
    step(5);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Scopes, ACallbackMayDestroyItsOwnScope) {
    auto owner = std::make_unique<Scope>(runtime.scheduler);
    // The captured string is read after the scope is gone, so the callback has to outlive the
    // timer that owned it. A total of 100 shows that it ran once and that the second timer died
    // with the scope; that one would have made it 101.
    owner->every(10ms, [&, name = std::string(100, 'x')] {
        owner.reset();
        calls += static_cast<int>(name.size());
    });
    owner->after(10ms, count);
    step(3);
    EXPECT_EQ(calls, 100);
}

TEST_F(Timers, ARepeatingTimerDoesNotDriftAndRunsOut) {
    scope.every(25ms, count);
    int limited = 0;
    const Handle three = scope.every(
        100ms, [&] { ++limited; }, 3);
    wait(10s);
    // 10 s hold 400 periods of 25 ms. Counting each period from the step that happened to fire,
    // rather than from the time it was due, would lose calls.
    EXPECT_EQ(calls, 400);
    EXPECT_EQ(limited, 3);
    EXPECT_FALSE(three.isActive());
}

TEST_F(Timers, NeverFireInTheStepThatAsked) {
    // The inner timer is already due when it is made, yet has to wait for the next step. Otherwise
    // a callback that keeps asking for 0 ms would never let the step end.
    scope.after(0ms, [&] { scope.after(0ms, count); });
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Timers, AFailingOneIsReportedAndTheRestRun) {
    scope.after(0ms, [] { throw std::runtime_error("out of bunting"); });
    scope.after(0ms, count);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.faults(), 1);
    EXPECT_THAT(logged, testing::HasSubstr("out of bunting"));
}

TEST_F(Transitions, EaseAndLandExactly) {
    const auto target = box();
    scope.to(*target, {.time = 1s, .easing = easing::outQuad, .x = 100, .scale = 3}, count);
    wait(500ms);
    // At half time outQuad gives 1 - 0.5 * 0.5 = 0.75, so x is 75 and the scale, going from 1 to
    // 3, is 2.5.
    EXPECT_NEAR(target->x, 75, 1e-3);
    EXPECT_NEAR(target->yScale, 2.5, 1e-3);
    EXPECT_EQ(calls, 0);
    wait(500ms);
    EXPECT_EQ(target->x, 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(Transitions, ADelayedOneStartsFromWhereTheObjectIsByThen) {
    const auto target = box();
    scope.to(*target, {.time = 500ms, .x = 100});
    scope.to(*target, {.time = 1s, .delay = 500ms, .x = 0});
    wait(1s);
    // The second transition begins at 500 ms from the 100 reached by then and is halfway to 0. Had
    // it taken its start when it was asked for, x would be 0 here.
    EXPECT_NEAR(target->x, 50, 1e-3);
}

TEST_F(Transitions, FromJumpsAndComesBack) {
    const auto target = box();
    target->y = 40;
    scope.from(*target, {.time = 100ms, .y = -10, .alpha = 0});
    // The given values are set at once, before a step runs; the old ones become the goal.
    EXPECT_EQ(target->y, -10);
    wait(100ms);
    EXPECT_EQ(target->y, 40);
    EXPECT_EQ(target->alpha, 1);
}

TEST_F(Transitions, EndWithoutCompletingWhenTheTargetIsFreed) {
    auto target = box();
    scope.to(*target, {.time = 100ms, .x = 100}, count);
    step();
    // Clears the test's own reference while removing the object, so that the running transition is
    // not kept going by it.
    std::exchange(target, nullptr)->remove();
    wait(1s);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(active(Task::Kind::transition), 0);
}

TEST_F(Transitions, AFadeCancelsTheOneBeforeAndMayRemove) {
    const auto target = box();
    target->fadeIn(1s, [] { FAIL(); });
    step(3);
    target->fadeOut(100ms, count, true);
    wait(2s);
    EXPECT_TRUE(target->isRemoved());
    EXPECT_EQ(calls, 1);
}

TEST_F(Signals, ListenersMayComeGoAndFailDuringAnEmit) {
    Signal<bool(int)> signal;
    std::vector<std::string> heard;
    const auto listener = [&](const char* name, bool result) {
        return [&heard, name, result](int) { return heard.emplace_back(name), result; };
    };
    Handle doomed;
    // Throws on both rounds, which counts as a fault but neither stops the listeners after it nor
    // makes the result true.
    signal.connect(scope, [&](int round) -> bool {
        if (round == 1) {
            // A listener cancelled during the emit is skipped in the same round, while one
            // connected during it is first heard in the next.
            doomed.cancel();
            signal.connect(scope, listener("late", true));
        }
        throw std::runtime_error("heckled");
    });
    doomed = signal.connect(scope, listener("doomed", true));
    signal.connect(scope, listener("steady", false));

    EXPECT_FALSE(signal.emit(1));
    // One listener returning true is enough: "steady" still says false, but "late" has joined.
    EXPECT_TRUE(signal.emit(2));
    EXPECT_THAT(heard, ElementsAre("steady", "steady", "late"));
    EXPECT_EQ(log.faults(), 2);
}

} // namespace
