/*
 * Presses buttons with simulated touches and checks what their delegates hear. A recorder turns
 * the reports into a string of words, so one comparison covers both which reports came and their
 * order. A larger rectangle beneath the button counts the touches that get past it.
 */
#include "game/controller/Button.h"

#include "support/TestFramework.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using enum Touch::Phase;

class ButtonTest : public testing::Test, public support::TestFramework {
protected:
    static constexpr Point centre{300, 300};

    ButtonTest() {
        below->onTouch(scope, [this](const Touch&) { ++touchesBelow; });
    }

    // An exit report is written as "tap" or "exit" by isTap(); state changes are reports of their
    // own, so a plain press reads "enter down tap up".
    Button::Delegate recorder() {
        return [this](const Button::Report& report) {
            using enum Button::Report::Phase;
            const bool isDown = report.state == Button::State::down;
            heard += report.phase == enter   ? "enter "
                     : report.phase == state ? (isDown ? "down " : "up ")
                     : report.isTap()        ? "tap "
                                             : "exit ";
        };
    }

    /// What the delegate hears of a press at the centre that moves through `offsets` and lifts at the last.
    std::string press(const std::vector<Point>& offsets) {
        heard.clear();
        touchesBelow = 0;
        Point at = centre;
        touch(began, at);
        for (const Point offset : offsets)
            touch(moved, at = centre + offset);
        touch(ended, at);
        return heard;
    }

    // Made before the object and so lying under it.
    Ref<Shape> below = root.display.newRect(centre, {600, 600});
    Ref<Shape> object = root.display.newRect(centre, {200, 200});
    std::string heard;
    int touchesBelow = 0;
};

TEST_F(ButtonTest, OnlyAFingerThatLiftsInsideTaps) {
    cButton(*object, recorder());
    EXPECT_EQ(press({}), "enter down tap up ");
    // The object reaches 100 from the centre: 150 is outside and lets the button up, 99 is inside
    // and presses it again, so the lift still taps.
    EXPECT_EQ(press({{150, 0}, {99, 0}}), "enter down up down tap up ");
    EXPECT_EQ(press({{150, 0}}), "enter down up exit ");
    EXPECT_EQ(press({{0, 100}}), "enter down up exit ") << "the edge is outside";
    EXPECT_EQ(touchesBelow, 0);

    heard.clear();
    touch(began, centre);
    touch(cancelled, centre);
    // A cancelled touch brings the button up without an exit report, so a delegate can't rely on
    // getting one.
    EXPECT_EQ(heard, "enter down up ");
}

TEST_F(ButtonTest, AnEnlargingButtonGrowsAndGivesASidewaysDragUp) {
    object->setScale(0.6f);
    cButtonEnlarge(*object, recorder());
    touch(began, centre);
    wait(150ms);
    // Pressing adds 0.1 to the scale the object had, and lifting returns to that 0.6 rather than
    // to 1.
    EXPECT_FLOAT_EQ(object->yScale, 0.7f);
    touch(ended, centre);
    wait(150ms);
    EXPECT_FLOAT_EQ(object->xScale, 0.6f);

    // Only sideways movement counts: 15 across still taps despite 50 down, while 16 gives the drag
    // up. Coming back to the centre doesn't win it back.
    EXPECT_EQ(press({{15, 50}}), "enter down tap up ");
    EXPECT_EQ(press({{-16, 0}, {0, 0}}), "enter down up ");
    EXPECT_EQ(touchesBelow, 1) << "the rest of the drag";
    EXPECT_EQ(press({}), "enter down tap up ");
}

TEST_F(ButtonTest, AGripButtonGivesADragUpInEitherDirection) {
    cButtonWithGrip(*object).reports.connect(scope, recorder());
    // A movement of 16 on both axes at once is still a tap; 17 on either one is not.
    EXPECT_EQ(press({{16, -16}}), "enter down tap up ");
    EXPECT_EQ(press({{17, 0}}), "enter down up ");
    EXPECT_EQ(press({{0, -17}}), "enter down up ");
}

TEST_F(ButtonTest, WithoutADelegateItStillTakesTouchesAndReports) {
    int taps = 0;
    Button& button = cButton(*object, onTap([&] { ++taps; }));
    button.reports.connect(scope, recorder());
    touch(began, centre);
    // Cleared in the middle of a press: the tap no longer reaches the delegate, but the `reports`
    // signal still carries it and the touch stays with the button.
    button.delegate = nullptr;
    touch(ended, centre);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(heard, "enter down tap up ");
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(ButtonTest, ADelegateMayRemoveItsOwnButton) {
    cButtonEnlarge(*object, onTap([this] { std::exchange(object, nullptr)->remove(); }));
    press({});
    press({});
    // The first press removes the button from inside its own delegate. The count restarts with
    // each press, so the 2 are the second one's beginning and end, both reaching the rectangle
    // below.
    EXPECT_EQ(touchesBelow, 2);
    EXPECT_EQ(log.faults(), 0);
}

TEST_F(ButtonTest, MarkedChildrenDarkenWhileItIsDown) {
    const auto label = root.display.newRect(centre, {50, 50});
    object->fillColor = {0.5f, 1, 0, 0.75f};
    object->attach<Button::AutoDim>();
    cButton(*root.display.newGroup(object, label));
    touch(began, centre);
    // The colour channels are halved and alpha is kept. The label is in the same group but has no
    // AutoDim, so it stays as it was.
    EXPECT_EQ(object->fillColor, (Color{0.25f, 0.5f, 0, 0.75f}));
    EXPECT_EQ(label->fillColor, Color{});
    touch(ended, centre);
    EXPECT_EQ(object->fillColor, (Color{0.5f, 1, 0, 0.75f}));
}

} // namespace
