#pragma once

#include "engine/audio/Sound.h"

namespace engine {

/// Plays sounds on channels numbered from 1. It reports nothing back: the engine keeps its own time, so that a game
/// runs the same with and without sound. It must outlive every sound it has seen.
class Speaker {
public:
    static constexpr int channelCount = 32;

    virtual ~Speaker() = default;

    /// Replaces what the channel plays by a sound that is paused at `position`. `loops` counts the repeats; a negative
    /// number never ends.
    virtual void cue(int channel, const std::shared_ptr<Sound>& sound, int loops, Duration position) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    /// From 0 to 1. It stays for the channel's next sound.
    virtual void setGain(int channel, float gain) = 0;
    /// Keeps the streams fed. Called at every step.
    virtual void update() = 0;
    /// Rests the device while the game is suspended, since even mixing silence costs power.
    virtual void setResting(bool resting) = 0;
};

/// For a device without sound, and for runs that nobody listens to.
class SilentSpeaker : public Speaker {
public:
    void cue(int, const std::shared_ptr<Sound>&, int, Duration) override {}
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setGain(int, float) override {}
    void update() override {}
    void setResting(bool) override {}
};

} // namespace engine
