/*
 * Sends fingers through the runtime's input and checks what touchScreen does with them: single
 * touches, a gesture of two fingers, or passing them on. The surface's callbacks and a listener on
 * the runtime's own touch signal write to the same list, so its order shows who heard what and
 * when.
 */
#include "tidemark/touchScreen.h"

#include "support/TestFramework.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace tidemark;
using enum Touch::Phase;
using testing::ElementsAre;

struct TouchScreen : testing::Test {
    TouchScreen() {
        surface->onTouch = [this](const Touch& touch) {
            heard.push_back(fmt::format("touch {} {}", touch.id, nameOf(touch)));
        };
        test.runtime.input.touch.connect(
            test.scope, [this](const Touch& touch) { heard.push_back(fmt::format("passed {}", touch.id)); });
    }

    static const char* nameOf(const Touch& touch) {
        // The names must stay in the order of the phases, whose value is the index.
        return std::array{"began", "moved", "ended", "cancelled"}[static_cast<std::size_t>(touch.phase)];
    }

    std::vector<std::string> finger(int id, Touch::Phase phase, Point position) {
        test.runtime.input.post(Touch{id, phase, position});
        test.runtime.step();
        // Emptying the list makes each call return only what its own touch caused.
        return std::exchange(heard, {});
    }

    support::TestFramework test;
    Ref<touchScreen> surface = test.root.display.make<touchScreen>(test.root);
    std::vector<std::string> heard;
};

// Without a scroll or pinch handler, a second finger is simply another touch.
TEST_F(TouchScreen, PassesOnEveryFingerThatNothingElseTakes) {
    const auto older = test.root.display.newRect({50, 50}, {20, 20});
    older->onTouch(test.scope, [](const Touch&) {});
    surface->destroy();
    // The surface is made again after the rectangle, yet the rectangle still takes the touch at
    // 50, 50: being newer doesn't put the surface in front.
    surface = test.root.display.make<touchScreen>(test.root, TouchScreenOptions{.onTouch = surface->onTouch});

    EXPECT_THAT(finger(1, began, {100, 100}), ElementsAre("touch 1 began"));
    EXPECT_THAT(finger(2, began, {200, 100}), ElementsAre("touch 2 began"));
    EXPECT_THAT(finger(1, ended, {100, 100}), ElementsAre("touch 1 ended"));
    EXPECT_THAT(finger(3, began, {50, 50}), ElementsAre());
}

TEST_F(TouchScreen, ASecondFingerMakesAGestureThatEndsWhenEitherLifts) {
    surface->onScroll = [this](const Gesture& gesture) {
        heard.push_back(fmt::format("scroll {} at {}", nameOf(gesture), gesture.position.x));
    };
    surface->onPinch = [this](const Gesture& gesture) { heard.push_back(fmt::format("pinch x{}", gesture.scale())); };

    EXPECT_THAT(finger(1, began, {100, 100}), ElementsAre("touch 1 began"));
    // The gesture sits midway between the fingers, (100 + 200) / 2 = 150, and the first finger's
    // own touch is cancelled.
    EXPECT_THAT(finger(2, began, {200, 100}), ElementsAre("scroll began at 150", "touch 1 cancelled", "pinch x1"));
    // The fingers are now 200 apart instead of 100, hence the scale of 2.
    EXPECT_THAT(finger(2, moved, {300, 100}), ElementsAre("scroll moved at 200", "pinch x2"));
    EXPECT_THAT(finger(1, ended, {100, 100}), ElementsAre("scroll ended at 200", "pinch x2"));
    // The finger left over starts no touch of its own; it is passed on until it lifts.
    EXPECT_THAT(finger(2, moved, {310, 100}), ElementsAre("passed 2"));
    EXPECT_THAT(finger(2, ended, {310, 100}), ElementsAre("passed 2"));
    EXPECT_THAT(finger(1, began, {100, 100}), ElementsAre("touch 1 began"));
    EXPECT_THAT(finger(1, ended, {100, 100}), ElementsAre("touch 1 ended"));
}

} // namespace
