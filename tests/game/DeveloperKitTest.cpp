/*
 * Drives the developer tools and a few views in a running game by script lines and direct touches.
 * The fixture starts a session, waits for the first scene and removes it, which leaves an empty
 * stage for each test to put its own objects on. Checks are made by `expect` lines in the scripts
 * or by reading the objects through the root.
 */
#include "brio/debug/Debug.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "game/App.h"
#include "game/utils/Selector.h"
#include "game/view/ParticleAnimation.h"
#include "game/view/vEndMsg.h"
#include "plugins/Stage/Stage.h"
#include "support/Pictures.h"

namespace game {
namespace {

using namespace testing;

/// The game without a scene.
struct DeveloperKit : Test {
    explicit DeveloperKit(desktop::Device device = desktop::Device::android) : session({.host = {.device = device}}) {
        // The scene has to have arrived before it can be removed; otherwise it would appear later,
        // in the middle of a test.
        run("until scene logoSplash");
        root.Stage().removeScene();
    }

    void run(std::string_view script) {
        std::ostringstream out;
        drive::runScript(session, script, out);
    }

    // Must stay above `root`, which refers into it and is initialised after it.
    drive::Session session;
    Root& root = session.app().root;
};

struct Simulator : DeveloperKit {
    Simulator() : DeveloperKit(desktop::Device::simulator) {}
};

TEST_F(DeveloperKit, HasNoMenuOutsideTheSimulator) {
    // A drag that ends where it began is a press held in place. Two seconds would be long enough
    // in the simulator, where 1500 ms opens the menu.
    run("drag 375 667 375 667 2000\ntap 375 600\nwait 500\nexpect no text FPS");
}

TEST_F(Simulator, OpensTheMenuOnALongPress) {
    // A press of 900 ms is too short, so the tap that follows must not find a menu.
    run("drag 375 667 375 667 900\nwait 500\ntap 375 600\nwait 500\nexpect no text FPS");
    run("drag 375 667 375 667 1500\ntap 425 617\nwait 500\nexpect text (min: 58)\nexpect text Mem: ");
    run("tap 300 667");
    ASSERT_TRUE(root.printWindow);
    run("tap 375 667\nwait 600\ntap 300 667");
    EXPECT_TRUE(root.printWindow->isVisible);

    root.display.in(root.printWindow).newRect({}, {100, 10});
    run("wait 100\ndrag 50 15 50 1330 200\nwait 200");
    // Dragged almost to the bottom of the screen, the window stops with its top 100 above the
    // edge, so it can still be reached.
    EXPECT_EQ(root.printWindow->y, root.screenBottom - 100);
}

TEST_F(DeveloperKit, BindsSlidersToTheStore) {
    root.debug().registerSlider("wind", 10, 30, 5);
    root.debug().toggleSliderPanel();
    // The label shows 5 until the slider is tapped and 10 afterwards; the tap at 5 5, away from
    // the slider, puts the panel away.
    run("wait 600\nexpect wind 5\ntap slider\nexpect wind 10\ntap 5 5\nwait 300\nexpect no text wind");
}

TEST_F(DeveloperKit, ThrowsASelectorAsFarAsItsEndsUntilTheSceneChanges) {
    const auto strip = root.display.newRect({375, 300}, {700, 100});
    root.display.newGroup(strip);
    strip->attach<Selector>(root, *strip, Selector::Axis::x, 1000, 700);
    const auto slowDrag = [&](float from, float to) {
        session.touch(Touch::Phase::began, {from, 300});
        session.touch(Touch::Phase::moved, {to, 300});
        // Holding still before lifting takes the speed out of the drag, so the strip isn't thrown;
        // the longer wait after it lets the strip settle.
        session.wait(100ms);
        session.touch(Touch::Phase::ended, {to, 300});
        session.wait(600ms);
        return strip->x;
    };
    EXPECT_EQ(slowDrag(100, 200), 475);
    // 475 plus 600 would be 1075, but the strip comes back to its end at 650.
    EXPECT_NEAR(slowDrag(100, 700), 650, 0.01f);
    // The drag itself covers only 120 in 30 ms; the throw carries the strip the rest of the way
    // from 650 to the other end at 0.
    run("drag 600 300 480 300 30\nwait 600");
    EXPECT_NEAR(strip->x, 0, 0.01f);
    root.renderScene("logoSplash", true);
    // After the scene change the same drag that moved the strip by 100 leaves it where it is.
    EXPECT_NEAR(slowDrag(100, 200), 0, 0.01f);
}

TEST_F(DeveloperKit, FliesOneParticleAFrameToTheTarget) {
    const auto burst =
        root.make<StarParticleAnimation>(ParticleAnimationArgs{.position = {100, 900}, .totalParticles = 3});
    burst->play();
    // Long enough for all three to have been sent out, and the last frame of the first one's
    // flight: it is near the target and almost transparent, and the next step removes it.
    session.wait(30 * engine::frameTime);
    ASSERT_THAT(burst->particles(), SizeIs(3));
    const auto first = burst->particles()[0].image;
    EXPECT_LT((first->localToContent({}) - Point(650, 80)).length(), 30);
    EXPECT_NEAR(first->alpha, 0.01f, 1e-4f);
    session.step();
    EXPECT_TRUE(first->isRemoved());

    burst->destroy();
    root.loop.kill("score");
    session.step();
    EXPECT_TRUE(burst->isRemoved());
}

TEST_F(DeveloperKit, GivesAQuoteATitleAndHidesALinkWithoutALabel) {
    const auto quote = root.make<vEndMsg>(Quote{.msg = "A pie in every sky."});
    run("expect text You Don't Say\nexpect text A pie in every sky.");
    EXPECT_FALSE(quote->btn->isShown());
    EXPECT_NEAR(quote->contentBounds().top, 0.15f * root.screenHeight, 0.01f);
}

TEST_F(DeveloperKit, ShowsAMapFromAnyFolderEvenWithAnImageMissing) {
    const support::TempFolder folder;
    const auto map = folder.path() / "map.json";
    ASSERT_FALSE(engine::writeFile(folder.path() / "q.png", encodePng(support::quarters(64))));
    ASSERT_FALSE(engine::writeFile(map, R"({"width": 2, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": [
        {"type": "imagelayer", "image": "q.png"}, {"type": "imagelayer", "image": "gone.png"}]})"));
    EXPECT_THAT([&] { run("render logoSplash\nmap " + map.string() + "\nwait 9000\nset coins 3"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
    EXPECT_EQ(root.data.get(keys::coins), 3);
    const engine::Bitmap screen = session.screenshot();
    // The map is 2 tiles of 32, so 64 wide. Centred on 375, 667 it covers 343 to 407 across: 360
    // falls in the picture's upper left quarter, 300 beside the map.
    EXPECT_THAT(screen.at(360, 650), support::looksLike(support::red));
    EXPECT_THAT(screen.at(300, 650), support::looksLike(support::black));
}

} // namespace
} // namespace game
