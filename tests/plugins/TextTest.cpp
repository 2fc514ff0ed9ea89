/*
 * Checks the number formats, counting labels and elastic scrolling of the text plugin, and the
 * touch limit of the multitouch plugin. Simulated frames and touches drive the moving parts, so
 * values are compared at set moments during a motion as well as after it.
 */
#include "plugins/Text/Text.h"
#include "plugins/Multitouch/Multitouch.h"
#include "support/TestFramework.h"

#include <gmock/gmock.h>

namespace {

using namespace plugins;
using namespace testing;

struct TextPlugin : Test, support::TestFramework {};

TEST_F(TextPlugin, FormatsNumbers) {
    // The first pair fixes the element type, so the braces after it convert to a double and a
    // text.
    for (const auto& [value, text] :
         {std::pair{999.0, "999"}, {1000, "1,000"}, {-1234567.5, "-1,234,567.5"}, {-123, "-123"}})
        EXPECT_EQ(Text::thousands(value), text);
    for (const auto& [value, text] : {std::pair{12.0, "12.00"}, {3.1, "3.10"}, {3.14159, "3.14159"}})
        EXPECT_EQ(Text::dollars(value), text);
    // Cuts off instead of rounding, which would give 1.24.
    EXPECT_NEAR(Text::decimalPlaces(1.23956, 2), 1.23, 1e-12);
    // 6525 hundredths are 65 seconds and 25 hundredths, hence one minute, five seconds and 25.
    EXPECT_EQ(Text::formatAsCentiseconds(6525), "01:05:25");
    EXPECT_EQ(Text::formatAsCentiseconds(6500), "01:05:00");
}

TEST_F(TextPlugin, CountsUpFromTheNumberShown) {
    // The start is read from the label, so its comma must be understood. After two frames 13 of
    // the 100 are added, and the new texts carry no comma.
    const auto label = root.display.newText("1,000", {}, 12);
    int completions = 0;
    Text(root).countUp(*label, {.target = 1100, .onComplete = [&] { ++completions; }});
    step(2);
    EXPECT_EQ(label->text(), "1013");
    step(13);
    EXPECT_EQ(completions, 0);
    step(5);
    EXPECT_EQ(label->text(), "1100");
    EXPECT_EQ(completions, 1);
}

TEST_F(TextPlugin, ElasticScrollingGivesAtItsLimitsAndThrowsWithinThem) {
    using enum Touch::Phase;
    using Report = ElasticScrolling::Report;
    const auto list = root.display.newRect({}, {750, 2000}, {0, 0});
    const auto window = root.display.newGroup(list);
    std::vector<Report> reports;
    // A list of 2000 in a window of 500 leaves 1500 to scroll, so y = -1480 still lies within the
    // limits.
    Text::enableElasticScrolling(*list, {.height = 500}).elastic.connect(scope, [&](Report report) {
        reports.push_back(report);
    });
    const auto drag = [&](double distance) {
        touch(began, {10, 400});
        touch(moved, {10, 400 + distance});
        // Read before the release, since afterwards the throw or the return to the limit moves the
        // list.
        const float held = list->y;
        touch(ended, {10, 400 + distance});
        wait(250ms);
        return std::pair(held, list->y);
    };
    // Beyond the top only a tenth of the drag counts, and the list springs back to 0. Within the
    // limits it follows fully and runs on after the release, from -50 to -80.
    EXPECT_THAT(drag(100), Pair(FloatEq(10), 0));
    EXPECT_THAT(drag(-50), Pair(-50, FloatEq(-80)));
    EXPECT_THAT(drag(-1000), Pair(FloatEq(-1080), FloatEq(-1480)));
    // Held at -1480 + 1479 = -1, the list is thrown towards the top and stops at 0.
    EXPECT_THAT(drag(1479), Pair(FloatEq(-1), 0));
    EXPECT_THAT(reports, ElementsAre(Report::leave, Report::top));
}

TEST_F(TextPlugin, MultitouchPermitsKnownTouchesAtItsLimit) {
    root.offer<Multitouch>();
    root.plugin("Multitouch");
    auto& touches = root.published<Multitouch>();
    touches.limit(2);
    // The repeated 1 counts once. Otherwise two entries would remain after 2 is removed, and 3
    // would still be refused.
    for (const int id : {1, 1, 2})
        touches.add(id);
    EXPECT_TRUE(touches.isPermitted(1));
    EXPECT_FALSE(touches.isPermitted(3));
    EXPECT_ANY_THROW(touches.limit(1));
    touches.remove(2);
    EXPECT_TRUE(touches.isPermitted(3));
}

} // namespace
