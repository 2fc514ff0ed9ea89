/*
 * Plays a small skeleton through spineWrapper and checks its size, position, reports and lifetime
 * as the test clock advances. Box writes the skeleton's files, Spine starts the framework on them,
 * and make builds a wrapper whose reports are gathered in story.
 */
#include "tidemark/spineWrapper.h"
#include "support/TempResources.h"
#include "support/TestFramework.h"

#include <gmock/gmock.h>

namespace {

using namespace tidemark;
using namespace testing;

struct Box {
    Box() {
        resources.write("parts/box.png", engine::encodePng({20, 10}));
        // Slide moves the root 60 units in one second, with an event halfway; grow holds a scale
        // of 3 from its first key to its last.
        resources.write("box.json", R"({
            "bones": [{"name": "root"}],
            "slots": [{"name": "box", "bone": "root", "attachment": "box"}],
            "animations": {
                "slide": {"bones": {"root": {"translate": [[0, 0, 0], [1, 60, 0]]}}, "events": [[0.5, "half", 7]]},
                "grow": {"bones": {"root": {"scale": [[0, 3, 3], [1, 3, 3]]}}}}})");
    }

    support::TempResources resources;
};

// Bases are built in this order: Box must have made the resources before TestFramework is given
// their path.
struct Spine : Test, Box, support::TestFramework {
    Spine() : TestFramework(support::onAndroid(resources.path())) {}

    engine::Ref<spineWrapper> make(SpineOptions options) {
        options.imageDir = "parts";
        options.onEvent = [this](const SpineReport& report) {
            // The report is recorded before onReport runs, so it counts even if onReport destroys
            // the wrapper.
            story += std::string(report.phase) + ':' + std::string(report.name) + ' ';
            if (onReport)
                onReport();
        };
        return root.display.make<spineWrapper>(root, "box.json", std::move(options));
    }

    std::string story;
    Callback onReport;
};

TEST_F(Spine, MeasuresInItsSetupPoseUntilItsFirstStep) {
    // The picture is 20 wide, so the option's scale gives 40, and the animation's scale of 3 then
    // makes it 120.
    const auto box = make({.scale = 2, .defaultAnimation = "grow"});
    EXPECT_EQ(box->width(), 40);
    step();
    EXPECT_EQ(box->width(), 120);
    box->setToSetupPose();
    EXPECT_EQ(box->width(), 40);
}

TEST_F(Spine, ReportsStartsOnlyWithoutADefaultAnimation) {
    const auto box = make({.mixTime = 0, .defaultAnimation = "slide"});
    box->add("grow");
    wait(1100ms);
    EXPECT_EQ(std::exchange(story, ""), "half:slide completed:slide ended:slide ");
    make({})->play("grow");
    EXPECT_EQ(story, "started:grow ");
}

TEST_F(Spine, PausesAndResumesEvenForAMissingAnimation) {
    const auto box = make({.defaultAnimation = "slide", .frameSkip = true});
    step(10);
    box->pause();
    step(10);
    // Ten steps cover 10 of the 60 units, and the ten after the pause add nothing.
    EXPECT_NEAR(box->contentBounds().center().x, 10, 1e-3);
    EXPECT_FALSE(box->play("fly"));
    EXPECT_EQ(logged, "WARNING: Animation not found:\tfly\n");
    step(10);
    EXPECT_NEAR(box->contentBounds().center().x, 20, 1e-3);
}

TEST_F(Spine, FallsSilentAndLetsGoWhenAReportDestroysIt) {
    // Only the display keeps the wrapper alive here; a strong reference in the test would hide a
    // leak.
    std::weak_ptr box = make({.defaultAnimation = "slide", .loop = Loop::yes});
    onReport = [&] { box.lock()->destroy(); };
    wait(3s);
    EXPECT_EQ(story, "half:slide ");
    EXPECT_TRUE(box.expired());
    EXPECT_EQ(runtime.assets.textureBytes(), 0);
}

} // namespace
