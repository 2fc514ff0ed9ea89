/*
 * Plays small animations on a one-bone skeleton and checks the order of reports, the queue,
 * events, cross-fades and tracks. Time passes in update(), which makes reports, while apply()
 * writes the pose, so a pose has to be applied before it is read. The reports go to a log that
 * each run hands over and empties. Reports may call back into the state, and several tests do so
 * to check that it copes with changes from within.
 */
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <utility>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lengths matter below: walk ends with its last key at 1 second, stand and lean state theirs,
// and blink has none. Walk moves x evenly from 0 to 100, stand holds it at 200, and lean touches
// the rotation alone.
constexpr auto walker = R"({
  "bones": [{ "name": "root" }],
  "animations": {
    "walk": {
      "bones": { "root": { "translate": [[0, 0, 0], [1, 100, 0]] } },
      "events": [[0, "left", 1], [0.5, "right", 2.5], [1, "rest", "far"]]
    },
    "stand": { "duration": 1, "bones": { "root": { "translate": [[0, 200, 0]] } } },
    "lean": { "duration": 2, "bones": { "root": { "rotate": [[0, 340]] } } },
    "blink": {}
  }
})";

class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() {
        state.reports.onStart = [this](int track) { note("start", track); };
        state.reports.onEnd = [this](int track) { note("end", track); };
        state.reports.onComplete = [this](int track, int count) { note(fmt::format("complete {}", count), track); };
    }

    void note(const std::string& what, int track) {
        // The name is looked up during the report, so the old animation must still be current when
        // its end is reported, and the new one at its start.
        log.push_back(what + " " + state.current(track)->name);
        if (log.back() == cue)
            std::exchange(reaction, [] {})();
    }

    /// Runs in steps of an eighth of a second, and hands over the reports made since the last call.
    std::vector<std::string> run(float seconds) {
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
        for (; seconds > 0; seconds -= 0.125f)
            state.update(0.125f);
        // run(0) skips the loop and just applies the pose, which shows a change before any time
        // has passed. Eighths are exact in binary, so the steps add up without rounding errors.
        state.apply(skeleton);
        return std::exchange(log, {});
    }

    const BonePose& root() const { return skeleton.pose().bones[0]; }

    std::shared_ptr<const SkeletonData> data = std::make_shared<SkeletonData>(SkeletonData::parse(walker));
    Skeleton skeleton{data};
    AnimationState state{AnimationStateData(data)};
    std::vector<std::string> log;
    /// `reaction` runs once, inside the report that is logged as `cue`.
    std::string cue;
    std::function<void()> reaction;
};

TEST_F(AnimationStateTest, ASingleRunCompletesOnceAndHoldsItsLastPose) {
    state.setAnimation(0, "walk", false);
    // An unknown name is refused with false and leaves the track as it was.
    EXPECT_FALSE(state.setAnimation(0, "fly", false));
    EXPECT_FALSE(state.addAnimation(0, "fly", false));
    EXPECT_THAT(run(3), ElementsAre("start walk", "complete 1 walk"));
    EXPECT_EQ(root().position.x, 100);

    state.addAnimation(0, "walk", false);
    EXPECT_THAT(run(0.25), ElementsAre("end walk", "start walk"));
    // A quarter of a second into the new walk gives 25. Counting the two seconds of holding would
    // have put it at the end.
    EXPECT_EQ(root().position.x, 25) << "the wait before it was queued doesn't count";

    state.clearTrack(0);
    // Clearing a track stops its influence but doesn't undo the pose, so the skeleton is reset by
    // hand.
    skeleton.setToSetupPose();
    EXPECT_THAT(run(1), ElementsAre("end walk"));
    EXPECT_EQ(root().position.x, 0);
}

TEST_F(AnimationStateTest, TheQueueWaitsForTheEndOfTheCurrentLoopOrForItsDelay) {
    state.addAnimation(0, "walk", true);
    EXPECT_THAT(run(1.5), ElementsAre("start walk", "complete 1 walk"));
    state.addAnimation(0, "lean", true);
    // A positive delay counts from the start of the animation before it, so stand cuts lean short
    // after 0.25 seconds.
    state.addAnimation(0, "stand", false, 0.25);
    // A negative delay counts back from the end: stand lasts 1 second, so blink starts 0.5 seconds
    // into it.
    state.addAnimation(0, "blink", true, -0.5);
    EXPECT_THAT(run(0.375), IsEmpty());
    // This step reaches 2 seconds, the end of the second round of walk.
    EXPECT_THAT(run(0.125), ElementsAre("complete 2 walk", "end walk", "start lean"));
    EXPECT_THAT(run(0.25), ElementsAre("end lean", "start stand"));
    EXPECT_THAT(run(0.5), ElementsAre("end stand", "start blink"));
    // An animation without length completes once, even when it loops.
    EXPECT_THAT(run(1), ElementsAre("complete 1 blink"));
}

TEST_F(AnimationStateTest, EventsFireOnceEachRoundWithTheirValues) {
    std::vector<decltype(AnimationEvent::value)> values;
    state.reports.onEvent = [&](int, const AnimationEvent& event) { values.push_back(event.value); };
    state.setAnimation(0, "walk", true);
    run(1.25);
    state.addAnimation(0, "stand", false);
    run(2);
    const std::string far = "far";
    // The first four values come in the first 1.25 seconds, the last two before walk ends at 2
    // seconds. The event at time 0 must not fire for a third round that doesn't take place.
    EXPECT_EQ(values, (decltype(values){1, 2.5f, far, 1, 2.5f, far}));
}

TEST_F(AnimationStateTest, ACrossFadeDoesNotJumpWhenItIsInterruptedOrFollowsALoop) {
    state.data().setMix("walk", "stand", 0.5);
    state.data().setMix("stand", "lean", 0.5);
    state.setAnimation(0, "walk", true);
    state.addAnimation(0, "stand", true);
    run(1.25);
    // Halfway through the fade, walk is held at its end: (100 + 200) / 2 = 150. Had it looped on
    // to 25, the result would be 112.5.
    EXPECT_FLOAT_EQ(root().position.x, 150);

    state.setAnimation(0, "lean", true);
    run(0);
    EXPECT_FLOAT_EQ(root().position.x, 150);
    run(0.25);
    // The interrupted fade goes on underneath and gets to 200, of which half is left.
    EXPECT_FLOAT_EQ(root().position.x, 100) << "what the new one doesn't move fades to the setup pose";
    // 340 degrees is the same as -20, and the fade takes the shorter way, so half of it is -10.
    EXPECT_FLOAT_EQ(root().rotation, -10);

    state.setAnimation(0, "stand", true);
    run(0);
    EXPECT_FLOAT_EQ(root().position.x, 200) << "a pair without a mix time is a cut";
}

TEST_F(AnimationStateTest, AHigherTrackOverridesOnlyWhatItMoves) {
    state.setAnimation(2, "lean", true);
    state.setAnimation(0, "walk", true);
    run(0.5);
    EXPECT_EQ(root().position.x, 50);
    // Lean sits on the highest track but has no position keys, so the walk below shows through,
    // whichever was set first.
    EXPECT_EQ(root().rotation, 340);
    state.setAnimation(1, "stand", true);
    run(0);
    EXPECT_EQ(root().position.x, 200);
}

TEST_F(AnimationStateTest, AReportThatSetsAnAnimationHasTheLastWord) {
    // In each case the animation set by the reaction wins over stand, and the end of walk is
    // reported just once.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"start walk", {"start walk", "end walk", "start lean"}},
        {"complete 1 walk", {"start walk", "complete 1 walk", "end walk", "start lean"}},
        {"end walk", {"start walk", "complete 1 walk", "end walk", "start lean"}},
    };
    for (const auto& [when, expected] : cases) {
        state.clearTrack(0);
        // Clearing the track reports the end of the previous case's animation, which mustn't count
        // in this one.
        log.clear();
        cue = when;
        reaction = [this] { state.setAnimation(0, "lean", true); };
        state.setAnimation(0, "walk", false);
        state.addAnimation(0, "stand", false);
        EXPECT_EQ(run(1.5), expected) << when;
    }
}

TEST_F(AnimationStateTest, ReportsMayClearTheTrackOrQueueForEver) {
    state.reports.onEvent = [this](int track, const AnimationEvent&) { state.clearTrack(track); };
    state.setAnimation(0, "walk", true);
    // One long step passes several events, but the first clears the track, so the others must not
    // fire.
    state.update(5);
    EXPECT_THAT(run(1), ElementsAre("start walk", "end walk"));

    int starts = 0;
    state.reports.onStart = [&](int track) { starts += state.addAnimation(track, "blink", false); };
    state.setAnimation(0, "blink", false);
    run(1);
    // Each start queues another animation without length. One start comes from setAnimation and
    // one from each of the eight steps, so a single update doesn't chase the queue without end.
    EXPECT_EQ(starts, 9);
}

} // namespace
} // namespace engine
