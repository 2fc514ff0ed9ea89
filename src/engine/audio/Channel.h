#pragma once

#include "engine/audio/Sound.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Audio;
class Speaker;

struct PlayOptions {
    /// 0 takes the first free channel that isn't reserved. A busy one drops what it was playing.
    int channel = 0;
    /// Repeats after the first time; -1 never ends.
    int loops = 0;
    /// Stops the sound after that long.
    std::optional<Duration> duration;
    Duration fadeIn{};
    /// Called in a later step, once the sound has ended or been stopped. It belongs to no scope: see `Scope::guard`.
    std::function<void()> onComplete;
};

/// Plays one sound at a time. Its volume outlasts the sound; a fade-in or fade-out multiplies it, and doesn't.
class Channel {
public:
    Channel(Speaker& speaker, int number) : speaker_(speaker), number_(number) {}

    int number() const { return number_; }
    /// None while the channel is free.
    const std::shared_ptr<Sound>& sound() const { return sound_; }
    /// Playing or paused.
    bool isActive() const { return sound_ != nullptr; }
    bool isPlaying() const { return isActive() && !paused_; }
    bool isPaused() const { return isActive() && paused_; }
    /// How many sounds it has started, which tells one playing of a sound from the next.
    int plays() const { return plays_; }

    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    void rewind() { seek({}); }
    void seek(Duration position);
    void stop();
    void stopWithDelay(Duration delay);

    float volume() const { return volume_.value; }
    /// Ends a `fade`.
    void setVolume(float volume);
    /// What is heard stays between these two, whatever the volume.
    float minVolume() const { return minVolume_; }
    float maxVolume() const { return maxVolume_; }
    void setMinVolume(float volume);
    void setMaxVolume(float volume);
    /// Moves the volume. Fades go on while the channel is paused.
    void fade(float volume, Duration time = defaultFadeTime);
    /// Fades the sound away and stops it, leaving the volume as it is.
    void fadeOut(Duration time = defaultFadeTime);

    static constexpr Duration defaultFadeTime{1000};

private:
    friend Audio;

    /// A value on its way to a goal.
    struct Ramp {
        float value = 1;
        float goal = 1;
        Duration left{};

        void aim(float newGoal, Duration time);
        void advance();
    };

    void play(std::shared_ptr<Sound> sound, PlayOptions options);
    void advance();
    void finish();
    void setPaused(bool paused);
    void setSuspended(bool suspended);
    void applyGain();

    Speaker& speaker_;
    int number_;
    std::shared_ptr<Sound> sound_;
    int plays_ = 0;
    int loopsLeft_ = 0;
    Duration position_{};
    std::optional<Duration> stopIn_;
    bool paused_ = false;
    bool suspended_ = false;
    Ramp volume_;
    Ramp envelope_;
    float minVolume_ = 0;
    float maxVolume_ = 1;
    std::function<void()> onComplete_;
    /// The callbacks of sounds that are over.
    std::vector<std::function<void()>> due_;
};

} // namespace engine
