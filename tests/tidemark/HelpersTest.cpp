/*
 * Runs the game's helpers frame by frame and checks particle vents, the predicted path of a throw,
 * the monitor's text, URL encoding and the test for old devices. The fixture builds the framework
 * first and the particles on its root, so the particles are also the first to go.
 */
#include "support/TestFramework.h"
#include "tidemark/legacyDevice.h"
#include "tidemark/physicsParticles.h"
#include "tidemark/trajectory.h"
#include "tidemark/visualMonitor.h"

#include <gmock/gmock.h>

namespace tidemark {
namespace {

using namespace testing;

struct Helpers : Test {
    support::TestFramework test;
    brio::Root& root = test.root;
    engine::Physics& physics = test.runtime.physics;
    physicsParticles particles{root};
};

TEST_F(Helpers, VentsShareAQuotaThatTheirParticlesGiveBack) {
    const auto first = particles.newVent();
    const auto second = particles.newVent({}, {.lifeTime = 10s});
    first->explode();
    second->emit();
    EXPECT_EQ(physics.bodyCount(), 32);
    EXPECT_EQ(second->currentParticle(), 1);
    test.wait(1500ms);
    EXPECT_NEAR(first->particle(1)->alpha, 0.5f, 0.02f);
    test.wait(500ms);
    EXPECT_EQ(particles.quota().particleCount, 0);

    // The result of 10 is five pulses, 100 ms apart, of two particles each. The second start()
    // finds the vent running and changes nothing; a pulse every 20 ms would have made far more.
    second->start(100ms, 2);
    second->start(20ms);
    test.wait(500ms);
    second->options.chanceToEmit = 0;
    test.wait(500ms);
    EXPECT_EQ(particles.quota().particleCount, 10);
    second->destroy();
    EXPECT_EQ(particles.quota().particleCount + physics.bodyCount(), 0);
}

TEST_F(Helpers, AParticleInAReusedSlotLivesItsWholeLife) {
    const auto vent = particles.newVent({}, {.maxParticles = 1});
    vent->emit();
    test.wait(1500ms);
    // The second particle takes the only slot while the first is 1.5 s old. At 3 s the first one's
    // end has passed, and it must not have taken the second, itself only 1.5 s old, with it.
    vent->emit();
    test.wait(1500ms);
    EXPECT_EQ(particles.quota().particleCount, 1);
}

TEST_F(Helpers, AVentTracesItsPictureAndPushesEitherWay) {
    const auto vent = particles.newVent(
        {}, {.width = 30, .height = 30, .shape = VentOptions::Auto{}, .image = "img/sparkle.png", .yForce = -10});
    // Points count from the picture's centre. A corner of the 30 × 30 box would be 21.2 away, so a
    // limit of 16 tells a traced outline from a plain box.
    EXPECT_THAT(vent->options.outline, AllOf(SizeIs(Ge(4)), Each(Property(&Point::length, Lt(16)))));
    vent->explode(20);
    int rising = 0;
    for (int slot = 1; slot <= 20; ++slot)
        rising += vent->particle(slot)->component<engine::Body>()->linearVelocity().y < 0;
    // The same yForce has to send some particles up and others down. The bounds leave room for an
    // uneven split.
    EXPECT_THAT(rising, AllOf(Gt(3), Lt(17)));

    particles.newVent({}, {.shape = VentOptions::Auto{}})->emit();
    EXPECT_THAT(test.logged, HasSubstr("Auto physics shapes require an image to process."));
}

TEST_F(Helpers, TheTrajectoryIsWhereAThrownBodyGoes) {
    physics.setGravity({5, 64});
    physics.start();
    const auto dots = root.display.make<trajectory>(root, 100, true);
    dots->update({100, 900}, {400, -1500}, true);
    ASSERT_EQ(dots->numChildren(), 25u);
    EXPECT_EQ(dots->children().front()->alpha, 0);
    EXPECT_NEAR(dots->children().back()->alpha, 0.03f, 1e-5f);

    const auto ball = root.display.newCircle({100, 900}, 5);
    physics.addBody(*ball, engine::BodyType::dynamic).setLinearVelocity({400, -1500});
    test.step();
    // Dots lie four frames apart, and the ball is one frame ahead when the loop starts: dot 1 is
    // compared after 5 frames and dot 24 after 97. The first dot marks the launch itself and is
    // left out.
    for (const auto& dot : dots->children().subspan(1)) {
        test.step(4);
        EXPECT_LT((dot->position() - ball->position()).length(), 0.1f);
    }
}

TEST_F(Helpers, TheMonitorRefreshesEverySevenFramesAndStaysInFront) {
    const auto monitor = root.display.make<visualMonitor>(root);
    root.display.newGroup(root.display.newCircle({}, 1), root.display.newCircle({}, 1));
    test.step(7);
    EXPECT_EQ(monitor->text->text(), "");
    // The eighth frame is made 24 ms longer, which brings it to about 40 ms and the reading to 24
    // or 25 FPS.
    test.clock.elapsed += 24ms;
    test.step();
    EXPECT_THAT(monitor->text->text(),
                MatchesRegex("FPS: 2[45]  Texture Memory: 0mb  System Memory: [0-9.]+mb  Stage Objects: 5"));
    // The last child is drawn in front. The group was added after the monitor, so the monitor must
    // have moved itself back there.
    EXPECT_EQ(test.runtime.display.stage().children().back(), monitor);
}

TEST(UrlEncode, KeepsOnlyUnreservedBytes) {
    // A space becomes a plus, a line feed becomes CR and LF, and é is encoded as its two UTF-8
    // bytes.
    EXPECT_EQ(url_encode("a b\nx=1&-_.~é"), "a+b%0D%0Ax%3D1%26-_.~%C3%A9");
}

TEST(LegacyDevice, IsAnOldModelOrAnyAndroid) {
    EXPECT_TRUE(legacyDevice::isLegacy({.platformName = "iPhone OS", .architecture = "an iPhone5,2"}));
    // This name begins with "iPhone1", so a search for a bare model number without its comma would
    // wrongly match it.
    EXPECT_FALSE(legacyDevice::isLegacy({.platformName = "iPhone OS", .architecture = "iPhone11,2"}));
    EXPECT_TRUE(legacyDevice::isLegacy({.platformName = "Android"}));
}

} // namespace
} // namespace tidemark
