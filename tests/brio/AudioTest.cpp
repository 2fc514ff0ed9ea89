/*
 * Tests effects, background music and ducking by looking at the engine channels behind them. The
 * fixture writes two short sounds into a temporary resource folder and switches sound on, and the
 * tests then move time forward with wait and step. Music crosses between channels 1 and 2, and
 * effects are counted from channel 3 upwards.
 */
#include "support/TempResources.h"
#include "support/TestFramework.h"
#include "support/Wave.h"

#include <gtest/gtest.h>

namespace brio {
namespace {

struct Sounds : testing::Test {
    Sounds() {
        for (const char* name : {"a.wav", "b.wav"})
            support::writeWave(resources.path() / name, 1000);
        data.set(keys::sfx, true);
        data.set(keys::music, true);
        data.set(keys::volume, 1);
        audio.repeatLimiter = 150ms;
    }

    int effectsPlaying() {
        int count = 0;
        for (int number = 3; number <= engine::Speaker::channelCount; ++number)
            count += channels.channel(number).isActive();
        return count;
    }
    // Looks the channel up at each call, because a crossfade changes the current one; a reference
    // kept from before would point at the music that is fading out.
    engine::Channel& music() { return channels.channel(audio.currentBackgroundChannel); }

    // Must stay above test, whose initialiser reads its path; the references below in turn need
    // test to exist.
    support::TempResources resources;
    support::TestFramework test{support::onAndroid(resources.path())};
    Audio& audio = test.root.audio;
    Data& data = test.root.data;
    engine::Audio& channels = test.runtime.audio;
};

TEST_F(Sounds, AnEffectIsDroppedWithinTheRepeatLimitOrWhenEffectsAreOff) {
    data.set(keys::sfx, false);
    audio.sfx("a.wav");
    EXPECT_EQ(effectsPlaying(), 0);
    data.set(keys::sfx, true);
    audio.sfx("a.wav");
    // A delayed effect takes no active channel until it starts, so this one isn't counted before
    // 400 ms have passed.
    audio.sfx(audio.loadSound("b.wav"), {.delay = 400ms});
    // After exactly 150 ms the repeat is still dropped; the extra step further down takes it past
    // the limit. The last wait of 250 ms then brings b.wav to its 400 ms.
    test.wait(150ms);
    audio.sfx("a.wav");
    EXPECT_EQ(effectsPlaying(), 1);
    test.step();
    audio.sfx("a.wav");
    EXPECT_EQ(effectsPlaying(), 2);
    test.wait(250ms);
    EXPECT_EQ(effectsPlaying(), 3);
}

TEST_F(Sounds, MusicCrossesBetweenTwoChannelsHoweverFastItChanges) {
    // The changes are one step apart, far too close for a fade to end, and must still alternate
    // between the channels.
    for (const auto& [path, channel] : {std::pair{"a.wav", 2}, {"b.wav", 1}, {"a.wav", 2}}) {
        EXPECT_TRUE(audio.crossfadeBackground(path));
        EXPECT_EQ(audio.currentBackgroundChannel, channel);
        test.step();
    }
    test.wait(5s);
    EXPECT_FALSE(channels.channel(1).isActive());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FALSE(audio.crossfadeBackground("a.wav"));

    // The same file is refused while it can be heard, but accepted again at zero volume or after a
    // fade-out has ended.
    music().setVolume(0);
    EXPECT_TRUE(audio.crossfadeBackground("a.wav"));
    music().fadeOut(300ms);
    test.wait(1s);
    EXPECT_TRUE(audio.crossfadeBackground("a.wav"));
}

TEST_F(Sounds, MusicThatIsOffIsOnlyRemembered) {
    audio.crossfadeBackground();
    data.set(keys::music, false);
    audio.crossfadeBackground("b.wav");
    EXPECT_FALSE(music().isActive());
    data.set(keys::music, true);
    // Ducking comes before the music starts, so the volume of 0.3 must carry over to a sound that
    // begins later.
    audio.duck(0.3);
    audio.crossfadeBackground();
    EXPECT_EQ(music().sound()->file.filename(), "b.wav");
    EXPECT_EQ(music().volume(), 0.3f);
}

TEST_F(Sounds, DuckedMusicComesBackEvenWhenTheEffectIsMissing) {
    audio.crossfadeBackground("a.wav");
    bool completed = false;
    audio.sfx("b.wav", {.duck = true, .onComplete = [&](auto&) { completed = true; }});
    // b.wav lasts one second, so the music is still ducked here and back at full volume 1.1
    // seconds later.
    test.wait(1s);
    EXPECT_EQ(music().volume(), 0.3f);
    test.wait(1100ms);
    EXPECT_TRUE(completed);
    EXPECT_EQ(music().volume(), 1);

    // No sound plays here that could complete and end the ducking, yet the volume setting must
    // read 1 afterwards.
    audio.sfx("gone.wav", {.duck = true});
    test.wait(2s);
    EXPECT_EQ(data.get(keys::volume), 1);
}

TEST_F(Sounds, AnObjectSteersItsOwnPlayingAndNoLaterOne) {
    const AudioObject loaded = audio.loadSound("a.wav");
    loaded.play().pause();
    EXPECT_EQ(loaded.isPaused(), true);
    // Resumes the paused playing instead of starting a second one, hence the count of 1.
    loaded.play();
    EXPECT_EQ(effectsPlaying(), 1);
    EXPECT_EQ(loaded.duration(), 1000ms);
    loaded.seek(900ms);
    test.wait(100ms);

    // The first playing was moved to 900 ms of 1000 and has run out, so this one gets channel 3
    // again. Stopping the older object must not reach the new playing on that same channel.
    const AudioObject played = audio.play(loaded, {.disposeCompleted = true});
    loaded.stop();
    EXPECT_EQ(loaded.isPlaying(), std::nullopt);
    EXPECT_EQ(played.toText(), "3");
    // The object lets go of its channel at once. disposeCompleted then drops the handle of this
    // object, while the one it was made from keeps its own.
    played.stopWithDelay();
    EXPECT_EQ(played.toText(), "AudioObject: no channel yet loaded");
    test.wait(500ms);
    EXPECT_EQ(effectsPlaying(), 0);
    EXPECT_FALSE(played.handle());
    EXPECT_TRUE(loaded.handle());
}

} // namespace
} // namespace brio
