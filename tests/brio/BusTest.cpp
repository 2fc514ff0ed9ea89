/*
 * Checks in which order, and how often, the dispatcher calls listeners and the loop calls frame
 * functions. Most of this is read from one string: listeners and frame functions append a letter
 * when they run, so a single comparison covers order, count and omissions. Bus inherits the test
 * framework, which gives the tests root, scope and the log directly, and FrameLoop adds helpers
 * for whole frames.
 */
#include "brio/bus/namespaces.h"
#include "support/TestFramework.h"

#include <gmock/gmock.h>

namespace {

using namespace brio;
using namespace testing;

struct Bus : Test, support::TestFramework {
    static constexpr brio::Message<int> ping{"ping"};

    Handle hear(
        char letter, Callback also = [] {}) {
        // Copies the letter and the callback, because the listener outlives this call; a reference
        // to either would dangle by the time of the send.
        return root.dispatcher.subscribe(scope, ping, [=, this] {
            heard += letter;
            also();
        });
    }

    std::string heard;
};

TEST_F(Bus, DeliversNewestFirstAndAtMostOnceWhateverListenersDo) {
    hear('a');
    const Handle removed = hear('b');
    hear('c', [] { throw std::runtime_error("broken"); });
    // Captured by reference, since self gets its value after the listener is made; by the time of
    // the send it is set.
    Handle self = hear('d', [&] {
        removed.cancel();
        self.cancel();
        hear('e');
    });
    // Runs d, which cancels b and itself, then c, which is noted before it throws, then a. The e
    // added on the way has to wait for the next send, which gives e, c, a.
    root.dispatcher.send(ping);
    EXPECT_EQ(heard, "dca");
    EXPECT_EQ(logged, "Loop Error in namespace: ping\nbroken\n");
    EXPECT_EQ(log.faults(), 1);
    root.dispatcher.send(ping);
    EXPECT_EQ(heard, "dcaeca");
}

TEST_F(Bus, ANestedSendOfTheSameMessageLeavesTheOuterPayloadAlone) {
    std::vector<int> payloads;
    root.dispatcher.subscribe(scope, ping, [&](int number) { payloads.push_back(number); });
    // The newer listener hears 1 first and sends 2 from inside, so the older one records 2 and
    // then 1. A payload shared between the sends would give 2 twice. The condition stops the
    // recursion.
    root.dispatcher.subscribe(scope, ping, [&](int number) {
        if (number == 1)
            root.dispatcher.send(ping, 2);
    });
    root.dispatcher.send(ping, 1);
    EXPECT_THAT(payloads, ElementsAre(2, 1));
}

TEST_F(Bus, AResumeTellsHowLongThePauseWas) {
    Record last;
    root.dispatcher.subscribe(scope, GAME_CLOCK.name, [&](const Record& record) { last = record; });
    wait(1s);
    root.dispatcher.send(GAME_CLOCK.pause);
    wait(500ms);
    root.dispatcher.send(GAME_CLOCK.resume);
    EXPECT_EQ(last.time, 1500ms);
    EXPECT_EQ(last.deltaTime, 500ms);
}

TEST_F(Bus, TheBlockerSwallowsTouchesExceptWhereTheyAreAllowed) {
    const auto button = root.display.newRect({100, 100}, {50, 50});
    int touches = 0;
    button->onTouch(scope, [&](const Touch& touch) { touches += touch.isOver(); });
    const auto reaches = [&] {
        tap({100, 100});
        // Resets the count as it reads it, so one tap can't leak into the next check.
        return std::exchange(touches, 0) == 1;
    };
    root.dispatcher.killTouches();
    EXPECT_FALSE(reaches());
    root.dispatcher.allowTouchFrom(button);
    EXPECT_TRUE(reaches());
    // Blocking again also withdraws the exception made for the button.
    root.dispatcher.killTouches();
    EXPECT_FALSE(reaches());
    root.dispatcher.allowTouches();
    EXPECT_TRUE(reaches());
}

struct FrameLoop : Bus {
    Handle run(char letter, std::string_view group = {}) {
        return root.loop.start(
            scope, [=, this] { heard += letter; }, group);
    }
    std::string frames(int count) {
        // The bar closes a frame even when nothing ran, which makes skipped frames visible.
        for (heard.clear(); count-- > 0; heard += '|')
            step();
        return heard;
    }
};

TEST_F(FrameLoop, RunsUngroupedEntriesFirstAndTheNewestFirst) {
    // The group is paused before it has entries, and the pause must hold for the entry added next.
    // Once resumed, m comes last because it is the oldest.
    root.loop.pause("menu");
    run('m', "menu");
    run('a', "game");
    const Handle b = run('b', "game");
    run('u');
    EXPECT_EQ(frames(1), "uba|");
    Loop::stop(b);
    root.loop.resume("menu");
    EXPECT_EQ(frames(1), "uam|");
}

TEST_F(FrameLoop, TimeScalesSkipOrRepeatFrames) {
    // At 0.5 the second and fourth frames run, at 2 each frame runs twice, and at 0.25 the fourth
    // runs. At 0.3 none of the four does, although four times 0.3 exceeds 1, so the fractions
    // aren't simply added up.
    for (const auto& [scale, runs] : {std::pair{0.5, "|x||x|"}, {2, "xx|xx|xx|xx|"}, {0.25, "|||x|"}, {0.3, "||||"}}) {
        root.loop.timescale("game", scale);
        run('x', "game");
        EXPECT_EQ(frames(4), runs) << scale;
        // A killed group runs once more, so a step is spent here to keep that run out of the next
        // scale's frames.
        root.loop.kill("game");
        step();
    }
}

TEST_F(FrameLoop, AKilledGroupRunsOnceMoreAndIsAnnounced) {
    root.dispatcher.subscribe(scope, LOOP.kill, [&](const Target& group) { heard += group.target; });
    run('x', "game");
    root.loop.kill("game");
    // Killing a group without entries must announce nothing: "none" is absent from the result.
    root.loop.kill("none");
    EXPECT_EQ(frames(2), "xgame||");
}

TEST_F(FrameLoop, DropsAFailingFunctionAndRunsTheRest) {
    root.loop.timescale("game", 2);
    run('a', "game");
    // The comma notes the mark before the throw. As the newest entry it fails first and is
    // dropped, while the older one still runs twice in that frame and the next.
    root.loop.start(
        scope, [&] { heard += '!', throw std::runtime_error("broken"); }, "game");
    EXPECT_EQ(frames(2), "!aa|aa|");
    EXPECT_EQ(log.faults(), 1);
}

} // namespace
