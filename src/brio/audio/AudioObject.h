#pragma once

#include "brio/vocabulary.h"
#include "engine/audio/Audio.h"

namespace brio {

class AudioObject;

struct SoundOptions {
    // Only `sfx` reads these two.
    std::optional<Duration> delay;
    /// Turns the music down while the effect plays.
    bool duck = false;

    /// 0 takes the first free one.
    int channel = 0;
    /// Repeats after the first time; -1 never ends.
    int loops = 0;
    std::optional<Duration> duration;
    Duration fadeIn{};
    /// Called once the sound has ended or been stopped. It belongs to no scope: see `Scope::guard`.
    std::function<void(const AudioObject&)> onComplete;
    bool disposeCompleted = false;
};

/// A sound, and the channel that it is playing on. Copies are the same object. Without a channel, the operations do
/// nothing and the properties are absent.
class AudioObject {
public:
    /// No sound at all.
    AudioObject() = default;

    enum class Kind { loaded, played };
    AudioObject(engine::Audio& audio, std::shared_ptr<engine::Sound> handle, Kind kind);

    std::optional<int> channel() const;
    /// None once it is disposed of, or when it couldn't be loaded.
    std::shared_ptr<engine::Sound> handle() const { return state_ ? state_->handle : nullptr; }

    /// On one channel at a time: while it has one, this only resumes it.
    const AudioObject& play(const SoundOptions& options = {}) const;
    void pause() const;
    void resume() const;
    void rewind() const { seek(); }
    void seek(Duration position = {}) const;
    void fade(float volume = 1, Duration time = engine::Channel::defaultFadeTime) const;
    void fadeOut(Duration time = engine::Channel::defaultFadeTime) const;
    void stop() const;
    /// Gives up the channel at once.
    void stopWithDelay(Duration delay = 500ms) const;
    /// Stops, and lets go of the sound.
    void dispose() const;

    std::optional<bool> isActive() const { return read(&engine::Channel::isActive); }
    std::optional<bool> isPlaying() const { return read(&engine::Channel::isPlaying); }
    std::optional<bool> isPaused() const { return read(&engine::Channel::isPaused); }
    std::optional<Duration> duration() const;
    std::optional<float> volume() const { return read(&engine::Channel::volume); }
    std::optional<float> minVolume() const { return read(&engine::Channel::minVolume); }
    std::optional<float> maxVolume() const { return read(&engine::Channel::maxVolume); }
    void setVolume(float volume = 1) const;
    void setMinVolume(float volume = 0) const;
    void setMaxVolume(float volume = 1) const;

    /// A played sound's channel, a loaded sound's file.
    std::string toText() const;

    friend bool operator==(const AudioObject&, const AudioObject&) = default;

private:
    struct State {
        engine::Audio& audio;
        std::shared_ptr<engine::Sound> handle;
        Kind kind;
        int channel = 0;
        /// The channel's count of plays when this sound started on it.
        int turn = 0;
    };

    /// The channel, for as long as it is this object's.
    engine::Channel* held() const;

    template <class T>
    std::optional<T> read(T (engine::Channel::*property)() const) const {
        const engine::Channel* own = held();
        return own ? std::optional((own->*property)()) : std::nullopt;
    }

    std::shared_ptr<State> state_;
};

} // namespace brio
