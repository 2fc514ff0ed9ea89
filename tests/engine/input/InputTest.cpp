/*
 * Sends touches and keys through the runtime and records who hears them, in order. Each named box
 * adds its name to `heard` and answers whether it takes the touch, which decides if the search
 * goes on below it. The helpers clear the record before the event they report, so a result covers
 * that one event alone.
 */
#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using enum Touch::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

struct Touches : testing::Test, support::TestRuntime {
    void listen(DisplayObject& object, const std::string& name, bool takes) {
        // The listener belongs to the test's scope, not the object's, and captures the name by
        // value because it outlives this call.
        object.onTouch(scope, [this, name, takes](const Touch& event) {
            heard.push_back(name);
            last = event;
            return takes;
        });
    }

    /// 100 by 100, around the origin.
    Ref<Shape> box(const std::string& name, bool takes) {
        auto shape = runtime.display.make<Shape>(runtime.display, Size(100, 100));
        listen(*shape, name, takes);
        return shape;
    }

    std::vector<std::string> heardOf(Touch::Phase phase, Point at, int id = 0) {
        heard.clear();
        touch(phase, at, id);
        return heard;
    }

    std::vector<std::string> heardOfTap(Point at) {
        // The start of the tap is heard too but then cleared, so the result shows who hears the
        // finger lift.
        touch(began, at);
        return heardOf(ended, at);
    }

    std::vector<std::string> heard;
    Touch last;
};

TEST_F(Touches, GoFrontToBackAndChildBeforeGroupUntilTaken) {
    box("bottom", true);
    const auto taker = box("taker", true);
    const auto group = runtime.display.make<Group>(runtime.display);
    listen(*group, "group", false);
    group->insert(box("back", false), box("front", false));
    // This connection hears touches that no object has taken.
    runtime.input.touch.connect(scope, [&](const Touch&) { heard.emplace_back("nobody"); });

    // The later sibling lies in front, and the group is asked after both its children. The taker
    // ends the search, so the bottom box hears nothing.
    EXPECT_THAT(heardOfTap({}), ElementsAre("front", "back", "group", "taker"));
    // The boxes reach 50 units from the origin, so a tap at 60 misses them.
    EXPECT_THAT(heardOfTap({60, 0}), ElementsAre("nobody"));
    // The overlay comes before the stage, so the taker now gets the touch ahead of the group.
    runtime.display.overlay().insert(taker);
    EXPECT_THAT(heardOfTap({}), ElementsAre("taker"));
}

TEST_F(Touches, MissWhatIsHiddenClippedOrTurnedAway) {
    const auto target = box("target", true);
    target->rotation = 45;
    // Turned by 45 degrees, the square reaches about 70.7 along the axes but 50 along the
    // diagonals. The point (45, 45) is about 63.6 out and misses, while (65, 0) hits.
    EXPECT_THAT(heardOfTap({45, 45}), IsEmpty());
    EXPECT_THAT(heardOfTap({65, 0}), ElementsAre("target"));

    target->alpha = 0;
    EXPECT_THAT(heardOfTap({}), IsEmpty());
    // An invisible object is passed over unless it asks to be hit.
    target->isHitTestable = true;
    EXPECT_THAT(heardOfTap({}), ElementsAre("target"));

    runtime.display.make<Container>(runtime.display, Size(20, 20))->insert(target);
    // The container clips at 10 units from its centre, so 15 is outside although the box itself
    // reaches farther.
    EXPECT_THAT(heardOfTap({15, 0}), IsEmpty());
}

TEST_F(Touches, AFocusHoldsOneFingerUntilItLifts) {
    runtime.input.multitouch = true;
    const auto holder = box("holder", true);
    box("other", true)->x = 200;
    touch(began, {1, 2}, 7);
    // The focus is tied to finger 7, so finger 8 is still delivered by position.
    holder->setStageFocus(7);

    EXPECT_THAT(heardOf(began, {200, 0}, 8), ElementsAre("other"));
    // The finger lifts over the other box, but the focus brings the event to the holder, along
    // with the point where the touch began.
    EXPECT_THAT(heardOf(ended, {200, 0}, 7), ElementsAre("holder"));
    EXPECT_EQ(last.start, Point(1, 2));
    // Lifting ended the focus, so the same id is delivered by position again.
    EXPECT_THAT(heardOf(began, {200, 0}, 7), ElementsAre("other"));
}

TEST_F(Touches, ASecondFingerNeedsMultitouch) {
    box("target", true);
    touch(began, {}, 1);
    EXPECT_THAT(heardOf(began, {}, 2), IsEmpty());
    // The lifting of an ignored finger must be ignored as well, or a listener would hear an end
    // without a beginning.
    EXPECT_THAT(heardOf(ended, {}, 2), IsEmpty());
}

TEST_F(Touches, AListenerMayRemoveItselfAndWhatLiesBelow) {
    box("bottom", true);
    const auto middle = box("middle", true);
    // The stage keeps the box alive, so a plain reference is enough until the listener removes it.
    Shape& top = *box("top", false);
    top.onTouch(top.scope(), [&](const Touch& event) {
        top.setStageFocus(event.id);
        top.remove();
        middle->remove();
        return false;
    });
    // The middle box is removed while the touch is on its way down, and must be skipped.
    EXPECT_THAT(heardOf(began, {}), ElementsAre("top", "bottom"));
    // The focus went to an object that was then removed, so it must not swallow the rest of the
    // touch.
    EXPECT_THAT(heardOf(ended, {}), ElementsAre("bottom"));
}

TEST_F(Touches, ASuspendLeavesNoFingerDown) {
    box("target", true);
    touch(began, {}, 1);
    runtime.send(SystemEvent::suspend);
    EXPECT_EQ(last.phase, cancelled);
    runtime.send(SystemEvent::resume);

    // The lifting of a finger that has only just landed may never be reported either.
    runtime.input.post(Touch{.id = 2, .phase = began});
    runtime.send(SystemEvent::suspend);
    runtime.send(SystemEvent::resume);
    step();
    // With multitouch off, finger 3 is heard only if finger 2 no longer counts as down.
    EXPECT_THAT(heardOf(began, {}, 3), ElementsAre("target"));
}

TEST_F(Touches, AKeyGoesToTheOverlayThenTheGameThenTheSystem) {
    using enum KeyEvent::Key;
    runtime.input.overlayKey.connect(scope, [](const KeyEvent& event) { return event.key == back; });
    runtime.input.key.connect(scope,
                              [&](const KeyEvent& event) { return heard.emplace_back("game"), event.key == other; });
    runtime.input.systemKey.connect(scope, [&](const KeyEvent&) { heard.emplace_back("system"); });
    // The overlay takes the first key, the game takes the second, and the third passes both and
    // gets to the system. That makes two entries from the game and one from the system.
    for (const auto key : {back, other, volumeUp})
        runtime.input.post(KeyEvent{key});
    step();
    EXPECT_THAT(heard, ElementsAre("game", "game", "system"));
}

} // namespace
