/*
 * Plays a short generated sound through the audio channels and follows it in game time. A counter
 * of completion callbacks shows when, and how often, a sound is reported as ended. The tests cover
 * loops and pauses, the choice of channels, replaced sounds, fades and files that can't be played.
 */
#include "support/TempResources.h"
#include "support/TestRuntime.h"
#include "support/Wave.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

struct Channels : testing::Test {
    Channels() { support::writeWave(resources.path() / "beep.wav", 500); }

    int beep(PlayOptions options = {}) {
        options.onComplete = [this] { ++completions; };
        return audio.play(audio.loadSound("beep.wav"), options);
    }

    support::TempResources resources;
    // Declared after the resources because it is built with their path, and before the reference
    // to its audio.
    support::TestRuntime test{{.resources = resources.path()}};
    Audio& audio = test.runtime.audio;
    int completions = 0;
};

TEST_F(Channels, CompleteOnGameTimeAfterTheirLoopsAndPauses) {
    // One loop means playing twice, 1000 ms in all. 600 ms are played before the pause, whose 5 s
    // don't count, and the remaining 400 ms are 24 steps of a sixtieth of a second: not done after
    // 23, done after one more.
    Channel& channel = audio.channel(beep({.loops = 1}));
    test.wait(600ms);
    audio.pause();
    test.wait(5s);
    EXPECT_TRUE(channel.isPaused());
    audio.resume();
    test.step(23);
    EXPECT_EQ(completions, 0);
    test.step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel.isActive());
}

TEST_F(Channels, AreHandedOutPastTheReservedOnesUntilNoneIsLeft) {
    audio.reserveChannels(2);
    for (int number = 3; number <= Speaker::channelCount; ++number)
        EXPECT_EQ(beep(), number);
    EXPECT_EQ(beep(), 0);
    // Zero stands for no channel, whether all are taken or the number is out of range. A reserved
    // channel is still given to a caller who names it.
    EXPECT_EQ(beep({.channel = 99}), 0);
    EXPECT_EQ(beep({.channel = 2}), 2);
}

TEST_F(Channels, ReportAStoppedOrReplacedSoundOnceInALaterStep) {
    beep({.channel = 1, .loops = -1});
    // This replaces the first sound and stop() ends the second, so two completions are due, but
    // neither within these calls.
    beep({.channel = 1, .loops = -1});
    audio.stop();
    EXPECT_EQ(completions, 0);
    test.wait(1s);
    EXPECT_EQ(completions, 2);
}

TEST_F(Channels, FadeTheVolumeButKeepItThroughAFadeOut) {
    Channel& channel = audio.channel(beep({.loops = -1}));
    channel.fade(0.5f, 200ms);
    test.wait(100ms);
    EXPECT_NEAR(channel.volume(), 0.75f, 1e-4f);
    // The fade to 0.5 is only half done here. Afterwards the channel has the volume that fade was
    // heading for, not 0.75 or silence.
    channel.fadeOut(300ms);
    test.wait(300ms);
    EXPECT_FALSE(channel.isActive());
    EXPECT_EQ(channel.volume(), 0.5f);
}

TEST_F(Channels, ReportAMissingOrDamagedSoundOnce) {
    resources.write("noise.mp3", "not a sound");
    for (const char* name : {"gone.mp3", "noise.mp3", "gone.mp3", "noise.mp3"})
        EXPECT_EQ(audio.play(audio.loadSound(name)), 0);
    // Each name was tried twice but is logged once.
    EXPECT_EQ(test.logged, "The sound gone.mp3 is missing or damaged\nThe sound noise.mp3 is missing or damaged\n");
}

} // namespace
} // namespace engine
