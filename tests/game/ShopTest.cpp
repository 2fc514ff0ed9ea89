/*
 * Checks how a scroll list comes to rest and what free costume draws unlock. Both fixtures hold
 * the session on its splash scene. Scrolling passes the touches on a screen-sized shape to a
 * ScrollList, which moves `row` and announces the item it will rest on, so a test can compare the
 * announced index with the final position.
 */
#include "drive/Session.h"
#include "drive/inspect.h"
#include "game/App.h"
#include "game/data/Campaign.h"
#include "game/utils/ScrollList.h"
#include "game/view/popups/GachaPopup.h"
#include "plugins/Stage/Stage.h"

#include <gmock/gmock.h>

using namespace game;
using namespace testing;

namespace {

class Shop : public Test {
protected:
    Shop() {
        session.step();
        // The splash stays, so that no other scene comes to lie over what a test has made.
        root.dispatcher.subscribe(root.scope, plugins::STAGE.change, [this] { root.Stage().pauseChange(); });
    }

    // The log prints nothing, but its faults can still be counted.
    drive::Session session{{}, engine::Log([](std::string_view) {})};
    Root& root = session.app().root;
};

class Scrolling : public Shop {
protected:
    Scrolling() {
        surface->onTouch(surface->scope(), [this](const Touch& touch) { list.onScroll(*surface, touch); });
        root.dispatcher.subscribe(surface->scope(), AVATARLIST.setIndex,
                                  [this](const SetIndex& rest) { index = rest.index; });
    }

    /// Lifts the finger a step after it has moved, or after a rest.
    void drag(float distance, Duration rest = {}) {
        const Point start{375, 600};
        session.touch(Touch::Phase::began, start);
        session.touch(Touch::Phase::moved, start + Point(distance, 0));
        session.wait(rest);
        session.touch(Touch::Phase::ended, start + Point(distance, 0));
    }

    const engine::Ref<Group> row = root.display.newGroup();
    const engine::Ref<Shape> surface = root.display.newRect(root.center(), root.screenSize());
    // Items are 150 apart and announced from 1, so item n rests at -150 * (n - 1): item 2 at -150
    // and item 10 at -1350.
    ScrollList list{root, {.scroll = *row, .itemTotal = 10, .itemSize = 150}};
    int index = 0;
};

} // namespace

TEST_F(Scrolling, ADragEndsOnTheItemThatItsSpeedReaches) {
    // A quick drag of -120 glides on to item 8. After a rest of 200 ms the speed is gone and the
    // nearest item wins: 120 / 150 is 0.8, so item 2, while 60 / 150 is 0.4 and goes back to item
    // 1. The drags of -370 and 300 stop at the ends of the row.
    const struct {
        float distance;
        Duration rest;
        int index;
        float x;
    } cases[] = {
        {-120, 0ms, 8, -1050}, {-120, 200ms, 2, -150}, {-60, 200ms, 1, 0}, {-370, 0ms, 10, -1350},
        {300, 0ms, 1, 0},      {-5, 0ms, 1, 0},        {-18, 0ms, 1, -18},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.distance);
        list.snapToIndex(0);
        // No item is announced as 0, so the drag itself has to set the index.
        index = 0;
        drag(each.distance, each.rest);
        EXPECT_EQ(index, each.index);
        session.wait(500ms);
        EXPECT_NEAR(row->x, each.x, 0.01);
    }
}

TEST_F(Scrolling, NeitherATapNorAJumpDuringAGlideLeavesTheRowBetweenItems) {
    drag(-120);
    session.wait(100ms);
    // A drag of no distance is a tap, here 100 ms into the glide.
    drag(0);
    session.wait(500ms);
    EXPECT_NEAR(row->x, -150.f * static_cast<float>(index - 1), 0.01);

    drag(120);
    list.snapToIndex(3);
    session.wait(500ms);
    // snapToIndex() counts from 0, unlike the announced index, so 3 is the fourth item, at -450.
    EXPECT_EQ(row->x, -450);
}

TEST_F(Shop, FreeDrawsUnlockEveryCostumeOnceAndThenChangeNothing) {
    int charges = 0;
    root.dispatcher.subscribe(root.scope, GAME.giveReward, [&] { ++charges; });
    std::vector<std::string> all;
    for (const Hero& hero : root.campaign().Avatars) {
        EXPECT_EQ(std::ranges::count(hero.costumes, true, &Costume::secret), 1) << hero.name;
        for (const Costume& costume : hero.costumes) {
            all.push_back(costume.skin);
            // The draw happens while the popup is made, so it needn't be opened. With one draw per
            // costume, all are unlocked by the end only if no prize comes twice.
            root.make<GachaPopup>(true)->remove();
            const std::string prize = root.data.get(keys::unlockedAvatars).back();
            EXPECT_EQ(root.data.get(keys::chosenCostume), prize);
            EXPECT_EQ(root.data.get(keys::chosenAvatar), root.campaign().findHero(prize)->name);
        }
    }
    const auto chosen = root.data.get(keys::chosenCostume);
    // One more draw, with nothing left to win.
    root.make<GachaPopup>(true)->open();
    session.wait(300ms);
    EXPECT_THAT(drive::liveButtonNames(session), ElementsAre("returnButton"));
    EXPECT_THAT(root.data.get(keys::unlockedAvatars), UnorderedElementsAreArray(all));
    EXPECT_EQ(root.data.get(keys::chosenCostume), chosen);
    EXPECT_EQ(charges, 0);
    EXPECT_EQ(session.log.faults(), 0);
}
