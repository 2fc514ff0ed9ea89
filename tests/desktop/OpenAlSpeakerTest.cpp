/*
 * Plays sounds through a loopback speaker and checks the level of the samples it renders.
 * `listen()` alternates one frame of sound with one game step, so fades and streams advance as
 * they would in a game. Tests that call `speaker->render()` directly let the sound run on while
 * the game stands still. A single hum at full volume is heard at 0.25, which the other expected
 * levels build on.
 */
#include "desktop/OpenAlSpeaker.h"

#include "support/TempResources.h"
#include "support/TestRuntime.h"
#include "support/Wave.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;

struct Mix : testing::Test {
    Mix() { support::writeWave(resources.path() / "hum.wav", 500); }

    /// The left side of what is heard in that much game time.
    std::vector<float> listen(engine::Duration time) {
        std::vector<float> left;
        for (long step = std::lround(time / engine::frameTime); step > 0; --step) {
            const auto both = speaker->render(support::waveRate / engine::framesPerSecond);
            // The samples alternate between left and right, so every second one is taken.
            for (std::size_t i = 0; i < both.size(); i += 2)
                left.push_back(both[i]);
            test.step();
        }
        return left;
    }
    float levelAfter(engine::Duration time) { return listen(time).back(); }

    support::TempResources resources;
    std::unique_ptr<OpenAlSpeaker> speaker = OpenAlSpeaker::openLoopback(support::waveRate);
    // Comes after the folder and the speaker because it uses both, and is therefore destroyed
    // before them.
    support::TestRuntime test{{.resources = resources.path(), .speaker = speaker.get()}};
    engine::Audio& audio = test.runtime.audio;
};

TEST_F(Mix, AddsChannelsAtTheirVolumesUntilTheyEnd) {
    audio.play(audio.loadSound("hum.wav"));
    audio.channel(audio.play(audio.loadSound("hum.wav"), {.loops = 1})).setVolume(0.5f);
    // After 400 ms both sounds are heard: 0.25 + 0.5 * 0.25 = 0.375. At 900 ms only the one that
    // repeats is left, with 0.125, and at 1100 ms that has ended too.
    EXPECT_NEAR(levelAfter(400ms), 0.375f, 0.005f);
    EXPECT_NEAR(levelAfter(500ms), 0.125f, 0.005f);
    EXPECT_NEAR(levelAfter(200ms), 0, 0.005f);
}

TEST_F(Mix, FadesInAndOut) {
    auto& channel = audio.channel(audio.play(audio.loadSound("hum.wav"), {.loops = -1, .fadeIn = 1s}));
    EXPECT_NEAR(levelAfter(500ms), 0.125f, 0.01f);
    EXPECT_NEAR(levelAfter(600ms), 0.25f, 0.005f);
    channel.fadeOut(1s);
    EXPECT_NEAR(levelAfter(500ms), 0.125f, 0.01f);
    EXPECT_NEAR(levelAfter(600ms), 0, 0.005f);
}

TEST_F(Mix, LoopsAStreamSampleForSampleAndSeeksInIt) {
    // The ramp gives each sample its own value, so a heard value tells its position. Any samples
    // lost or repeated where the stream starts over would shift all that follow.
    std::vector<float> ramp(10'007);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 20'000;
    support::writeWave(resources.path() / "ramp.wav", ramp);
    auto& channel = audio.channel(audio.play(audio.loadStream("ramp.wav"), {.loops = -1}));

    const auto heard = listen(3s);
    // The output's limiter looks ahead, which delays everything alike.
    const std::size_t lag = 5000 - static_cast<std::size_t>(std::lround(heard[5000] * 20'000));
    // Starts late enough for `i - lag` not to fall below zero.
    for (std::size_t i = 1000; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i], ramp[(i - lag) % ramp.size()], 1e-4f) << i;

    channel.seek(100ms);
    EXPECT_NEAR(levelAfter(50ms), ramp[150 * support::waveRate / 1000], 0.005f);
}

TEST_F(Mix, IsSilentWhileSuspendedAndKeepsTheGamesOwnPause) {
    audio.play(audio.loadStream("hum.wav"), {.loops = -1});
    auto& held = audio.channel(audio.play(audio.loadSound("hum.wav")));
    listen(100ms);
    test.runtime.send(engine::SystemEvent::suspend);
    // A whole second passes here, longer than the sound lasts; `held` can only be heard at the end
    // if its position stood still meanwhile.
    EXPECT_NEAR(speaker->render(support::waveRate).back(), 0, 0.005f);
    // Paused during the suspension, so resuming the system must bring back the stream alone, at
    // 0.25. The game's own resume then makes it 0.5.
    held.pause();
    test.runtime.send(engine::SystemEvent::resume);
    EXPECT_NEAR(levelAfter(1s), 0.25f, 0.005f);
    held.resume();
    EXPECT_NEAR(levelAfter(100ms), 0.5f, 0.005f);
}

TEST_F(Mix, TakesAStreamUpAgainAfterALongStall) {
    audio.play(audio.loadStream("hum.wav"), {.loops = -1});
    // Three seconds without a game step leave the stream with nothing to play, and it falls
    // silent. The steps in the next line must fill and start it again.
    EXPECT_NEAR(speaker->render(3 * support::waveRate).back(), 0, 0.005f);
    EXPECT_NEAR(levelAfter(100ms), 0.25f, 0.005f);
}

} // namespace
} // namespace desktop
