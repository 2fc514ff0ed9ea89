/*
 * Lets emitters run for a known number of steps and checks how many particles live and where they
 * are drawn. Time advances by the test runtime alone, so the positions can be worked out by hand.
 * The tests cover bursts and endless streams, pausing and stopping, and the paths of both kinds of
 * particles.
 */
#include "engine/display/Emitter.h"

#include "engine/display/Texture.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

struct Particles : testing::Test {
    Ref<Emitter> make(EmitterParams params) {
        params.startParticleSize = params.finishParticleSize = {10};
        auto emitter = display.make<Emitter>(display, params, Frame::whole(std::make_shared<Texture>(Bitmap(4, 4))));
        emitter->setPosition(300, 300);
        return emitter;
    }
    Point firstDrawn() {
        const Quad& quad = display.paint().quads.at(0);
        // Opposite corners, so their midpoint is the centre even if the quad is turned.
        return (quad[0].position + quad[2].position) * 0.5f;
    }

    support::TestRuntime test;
    Display& display = test.runtime.display;
};

TEST_F(Particles, AllComeWithinTheDurationAndThenCostNothing) {
    // This copy would fall out of step with the runtime's generator if the emitter drew numbers
    // from it; the last line compares the two.
    Random before = test.runtime.random;
    const auto emitter = make({.maxParticles = 14, .duration = 0.08f, .particleLifespan = {0.5f, 0.1f}});
    test.wait(100ms);
    EXPECT_EQ(emitter->particleCount(), 14);
    emitter->start();
    // Starting again while the first burst is alive doesn't exceed maxParticles.
    test.wait(100ms);
    EXPECT_EQ(emitter->particleCount(), 14);
    // A particle born at the end of the second burst, at 0.18 s, and living the longest 0.6 s is
    // gone by 0.78 s; 0.8 s have passed by now.
    test.wait(600ms);
    EXPECT_EQ(emitter->particleCount(), 0);
    EXPECT_EQ(test.runtime.scheduler.active(Task::Kind::timer), 0);
    EXPECT_EQ(test.runtime.random.real(), before.real());
}

TEST_F(Particles, StreamUntilStoppedAndHoldWhilePaused) {
    const auto emitter = make({.maxParticles = 30});
    test.wait(5s);
    // A particle may have just died without being replaced yet, hence 29 or 30.
    EXPECT_NEAR(emitter->particleCount(), 29, 1);
    emitter->pause();
    test.wait(5s);
    EXPECT_NEAR(emitter->particleCount(), 29, 1);
    // Resuming lets the held particles age again, and stopping at once keeps new ones from joining
    // them.
    emitter->start();
    emitter->stop();
    test.wait(1100ms);
    EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(Particles, FlyClockwiseFromTheRightAndStayBehindWhenTheEmitterMoves) {
    const auto emitter = make({.maxParticles = 1, .duration = 0, .angle = {90}, .speed = {100}, .gravity = {240, 0}});
    test.step(31);
    emitter->x += 200;
    // The first step creates the particle and 30 move it, half a second in all. Speed is added
    // before position, so gravity gives 240 / 3600 * (1 + ... + 30) = 31 to the right; 100 a
    // second gives 50 down.
    EXPECT_NEAR(firstDrawn().x, 331, 0.1f);
    EXPECT_NEAR(firstDrawn().y, 350, 0.1f);
}

TEST_F(Particles, OfTheRadialKindSpiralIn) {
    // The display keeps the emitter, so the returned reference may be dropped.
    make({.emitterType = EmitterParams::Kind::radial,
          .maxParticles = 1,
          .duration = 0,
          .maxRadius = {100},
          .rotatePerSecond = {180}});
    test.step(31);
    EXPECT_NEAR(firstDrawn().x, 300, 0.1f);
    // Halfway through its life the radius has shrunk from 100 to 50, and half a second at 180
    // degrees a second is a quarter turn: straight below the centre.
    EXPECT_NEAR(firstDrawn().y, 350, 0.1f);
}

} // namespace
} // namespace engine
