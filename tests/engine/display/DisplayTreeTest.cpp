/*
 * Checks the display tree from geometry to painting: bounds, child order, removal, draw lists,
 * shared textures and sprite sequences. Objects made through the display land on the stage without
 * an insert call, and inserting them in a group moves them there. Removal takes effect at once,
 * while the memory is let go in a later step, so the tests on lifetime step the runtime in
 * between.
 */
#include "engine/display/ImageSheet.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "support/Pictures.h"
#include "support/TestRuntime.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct DisplayTree : testing::Test, support::TestRuntime {
    Ref<Group> group() { return display.make<Group>(display); }
    Ref<Shape> box(Point at = {}) {
        auto shape = display.make<Shape>(display, Size(40, 20));
        shape->setPosition(at);
        return shape;
    }

    Display& display = runtime.display;
};

TEST_F(DisplayTree, BoundsFollowAnchorScaleRotationAndGroups) {
    const auto outer = group();
    const auto inner = box({10, 0});
    outer->insert(inner);
    inner->setAnchor({0, 1});
    // The anchor at the left bottom corner sits on (10, 0), so the 40 by 20 box reaches right to
    // 50 and up to -20.
    EXPECT_EQ(inner->contentBounds(), (Rect{10, -20, 50, 0}));

    outer->setPosition(100, 100);
    outer->setScale(2);
    outer->rotation = 90;
    // Scaling by 2 and turning by 90 degrees maps (x, y) to (100 - 2y, 100 + 2x). The x range of
    // 10 to 50 becomes 120 to 200 vertically, and the y range of -20 to 0 becomes 100 to 140
    // horizontally.
    const Rect bounds = inner->contentBounds();
    EXPECT_NEAR(bounds.left, 100, 1e-3);
    EXPECT_NEAR(bounds.top, 120, 1e-3);
    EXPECT_NEAR(bounds.bottom, 200, 1e-3);
    EXPECT_NEAR(outer->contentWidth(), 40, 1e-3);
    EXPECT_EQ(inner->contentWidth(), 40);
    // The two conversions must undo each other through both transforms.
    EXPECT_NEAR((inner->contentToLocal(inner->localToContent({3, 4})) - Point(3, 4)).length(), 0, 1e-3);
}

TEST_F(DisplayTree, AGroupsAnchorCountsOnlyWhenAskedAndIgnoresEmptyGroups) {
    const auto outer = group();
    outer->insert(box({100, 100}), group(), box({200, 100}));
    // The boxes span 80 to 120 and 180 to 220. The empty group at the origin would pull the left
    // edge to 0 if it counted.
    EXPECT_EQ(outer->contentBounds(), (Rect{80, 90, 220, 110}));
    outer->anchorChildren = true;
    // The joint bounds of 140 by 20 are now centred on the group's own position.
    EXPECT_EQ(outer->contentBounds(), (Rect{-70, -10, 70, 10}));
}

TEST_F(DisplayTree, OrderOfChildren) {
    const auto outer = group();
    const auto a = box(), b = box(), c = box();
    outer->insert(a, b, c);
    a->toFront();
    c->toBack();
    // The order goes from back to front: a, b, c becomes b, c, a and then c, b, a.
    EXPECT_THAT(std::vector(outer->children().begin(), outer->children().end()), ElementsAre(c, b, a));
    c->z = 1;
    outer->sortByZ();
    // Objects of equal z keep their order, so b stays before a.
    EXPECT_THAT(std::vector(outer->children().begin(), outer->children().end()), ElementsAre(b, a, c));
    // The group is itself on the stage, so this insertion would close a cycle.
    EXPECT_THROW(outer->insert(display.stage()), std::logic_error);
}

TEST_F(DisplayTree, ARemovedObjectIsInertAndFreedAfterTheStep) {
    const int before = display.objectCount();
    const auto outer = group();
    // A weak pointer lets the test see when the shape is freed without keeping it alive.
    const std::weak_ptr<Shape> inner = box();
    outer->insert(inner.lock());
    // This is due in the next step, so it fails the test unless the removal of the parent cancels
    // it.
    inner.lock()->scope().after({}, [] { FAIL(); });

    outer->remove();
    // A second removal, and inserting the removed group again, must have no effect.
    outer->remove();
    display.stage().insert(outer);
    // A new box put into a removed group has to go too, or the counts below would be off.
    outer->insert(box());
    EXPECT_FALSE(inner.expired());
    step();
    EXPECT_TRUE(inner.expired());
    // The count is back although `outer` is still held here, so it doesn't wait for the last
    // reference.
    EXPECT_EQ(display.objectCount(), before);
    EXPECT_EQ(display.stage().numChildren(), 0);
}

TEST_F(DisplayTree, TheScreenReachesPastAContentAreaOfAnotherShape) {
    display.setContentSize({375, 467});
    // The screen is 667 units high at this width, 200 more than the content, and the surplus is
    // split evenly above and below.
    EXPECT_EQ(display.screen(), (Rect{0, -100, 375, 567}));
}

TEST_F(DisplayTree, PaintingJoinsLikeQuadsAndSkipsWhatCannotBeSeen) {
    box({50, 50});
    box({-50, 50});
    box({50, 50})->isVisible = false;
    box({60, 60})->fillColor = {1, 0, 0};
    box({70, 70})->blendMode = BlendMode::add;
    const DrawList& list = display.paint();
    // The second box ends at x = -30, off the screen, and the third is hidden, so three of five
    // are painted.
    EXPECT_EQ(list.quads.size(), 3);
    // A different colour doesn't break a batch but a different blend mode does: the first call has
    // two quads and the second has one.
    EXPECT_EQ(list.calls.size(), 2);
}

TEST_F(DisplayTree, ATextureIsSharedAndGoesWithItsLastUser) {
    support::writePng(runtime.files, "a.png", support::quarters(8));
    const auto image = [&] { return display.make<Image>(display, runtime.assets.image("a.png", Folder::temporary)); };
    const auto first = image(), second = image();
    first->remove();
    // One copy at four bytes a pixel is counted, though two images use it.
    EXPECT_EQ(runtime.assets.textureBytes(), 8 * 8 * 4);
    second->remove();
    // The bytes go with the removal itself: no step has run, and both references are still held.
    EXPECT_EQ(runtime.assets.textureBytes(), 0);

    EXPECT_FALSE(runtime.assets.texture("img/nothing.png"));
    EXPECT_EQ(logged, "The image img/nothing.png is missing or damaged\n");
}

TEST_F(DisplayTree, ASpritePlaysItsSequences) {
    using namespace std::chrono_literals;
    FrameTable table;
    // Frame n is n units wide, so the sprite's width tells which frame is shown.
    for (int width = 1; width <= 4; ++width)
        table.frames.push_back({.sourceSize = Size(width, 1)});
    const auto sheet = std::make_shared<ImageSheet>(nullptr, table);
    const auto sprite = display.make<Sprite>(
        display, sheet,
        std::vector<Sequence>{{.name = "loop", .start = 2, .count = 3},
                              {.name = "twice", .frames = {4, 1}, .time = 4 * frameTime, .loopCount = 2}});
    const auto framesShown = [&](int steps) {
        std::string shown;
        // The width is read before each step, so the first digit is the frame shown right after
        // play().
        for (sprite->play(); steps-- > 0; step())
            shown += std::to_string(static_cast<int>(sprite->width()));
        return shown;
    };
    EXPECT_EQ(framesShown(7), "2342342");
    sprite->setSequence("twice");
    // Two frames share a time of four steps, so each lasts two. After two rounds of 4411 the last
    // frame stays.
    EXPECT_EQ(framesShown(11), "44114411111");
    EXPECT_FALSE(sprite->isPlaying());
    // Playing a finished sequence starts it again from its first frame.
    EXPECT_EQ(framesShown(3), "441");

    EXPECT_THROW(sprite->setSequence("thrice"), std::invalid_argument);
    // Five frames are asked of a sheet that has four.
    EXPECT_THROW(display.make<Sprite>(display, sheet, std::vector<Sequence>{{.count = 5}}), std::out_of_range);
}

} // namespace
