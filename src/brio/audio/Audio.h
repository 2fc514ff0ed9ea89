#pragma once

#include "brio/audio/AudioObject.h"

#include <variant>

namespace brio {

class Root;

struct MusicOptions {
    /// -1 never ends.
    int loops = -1;
    std::function<void(const AudioObject&)> onComplete;
};

/// Music and sound effects that obey the player's settings. The channels themselves are `runtime.audio`'s.
class Audio {
public:
    explicit Audio(Root& root);

    /// Reserves the two music channels.
    void install();

    /// `sfx` drops a sound that it has accepted within this time.
    std::optional<Duration> repeatLimiter;
    /// The one of the two music channels that has the present music.
    int currentBackgroundChannel = 1;

    /// Fades over to other music; without a path, to the last that was asked for. With the music switched off, it only
    /// remembers the path. False when that music is playing already.
    bool crossfadeBackground(std::optional<std::string_view> path = {}, const MusicOptions& options = {});
    /// Stores the volume of the music, and fades to it.
    void duck(double volume, Duration time = 250ms);
    void crossfadeChannels() const;

    /// Plays an effect, unless effects are switched off. Several plays of one sound may overlap.
    void sfx(const AudioObject& sound, const SoundOptions& options = {}) { request(sound, options); }
    void sfx(std::string_view path, const SoundOptions& options = {}) { request(std::string(path), options); }

    AudioObject loadSound(std::string_view path) const;
    /// Plays whatever the settings say. The result steers this one playing.
    AudioObject play(std::shared_ptr<engine::Sound> handle, const SoundOptions& options = {}) const;
    AudioObject play(const AudioObject& sound, const SoundOptions& options = {}) const;
    AudioObject play(std::string_view path, const SoundOptions& options = {}) const;

private:
    using Effect = std::variant<std::string, AudioObject>;

    struct Accepted {
        Effect effect;
        Duration time;
    };

    void request(const Effect& effect, const SoundOptions& options);
    bool admit(const Effect& effect);
    void start(const Effect& effect, SoundOptions options);
    /// False when there is no such sound, or no channel for it.
    bool playEffect(const Effect& effect, const SoundOptions& options);

    Root& root_;
    engine::Audio& channels_;
    std::string lastMusic_;
    std::vector<Accepted> repeatLog_;
    /// The effects that were played by path, kept so that each is decoded only once.
    std::set<std::shared_ptr<engine::Sound>> kept_;
    Scope scope_;
};

} // namespace brio
