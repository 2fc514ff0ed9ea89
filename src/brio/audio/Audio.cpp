/*
 * Plays music on two channels that take turns, and passes effects from request() through admit()
 * and start() to playEffect(). The switches, the music's path and its volume live in the root's
 * data store, while play() ignores them. Delays and ducking run in scope_.
 */
#include "brio/audio/Audio.h"

#include "brio/Root.h"

namespace brio {

namespace {

constexpr int musicChannels = 2;
constexpr Duration crossfadeTime = 500ms;
/// Music at this volume or less counts as switched off.
constexpr float faintestMusic = 0.1f;
constexpr double duckedVolume = 0.3;

} // namespace

Audio::Audio(Root& root) : root_(root), channels_(root.runtime.audio), scope_(root.runtime.scheduler) {}

void Audio::install() {
    channels_.reserveChannels(musicChannels);
}

bool Audio::crossfadeBackground(std::optional<std::string_view> path, const MusicOptions& options) {
    const MaybeText music = path ? MaybeText(*path) : root_.data.get(keys::musicPath);
    if (!music)
        return true;
    // Stored before the switch is looked at, so a later call without a path can start this music
    // once it is switched on.
    root_.data.set(keys::musicPath, music);
    if (!root_.data.get(keys::music))
        return true;

    engine::Channel& leaving = channels_.channel(currentBackgroundChannel);
    // Music ducked to 0.3 is still above 0.1 and counts as playing; at 0.1 or less, the same path
    // starts again.
    if (*music == lastMusic_ && leaving.isActive() && leaving.volume() > faintestMusic)
        return false;
    leaving.fadeOut(crossfadeTime);
    // Takes the other channel: from 1 the sum gives 2, and from 2 it gives 1.
    currentBackgroundChannel = currentBackgroundChannel % musicChannels + 1;
    for (int number = 1; number <= musicChannels; ++number)
        channels_.channel(number).setVolume(static_cast<float>(root_.data.get(keys::volume)));
    play(channels_.loadStream(*music), {.channel = currentBackgroundChannel,
                                        .loops = options.loops,
                                        .fadeIn = crossfadeTime,
                                        .onComplete = options.onComplete});
    lastMusic_ = *music;
    return true;
}

void Audio::duck(double volume, Duration time) {
    root_.data.set(keys::volume, volume);
    channels_.channel(currentBackgroundChannel).fade(static_cast<float>(volume), time);
}

void Audio::crossfadeChannels() const {
    root_.print("TODO!");
}

AudioObject Audio::loadSound(std::string_view path) const {
    return {channels_, channels_.loadSound(path), AudioObject::Kind::loaded};
}

// Makes a new object for each play, because one AudioObject holds a single channel; that lets a
// sound overlap itself.
AudioObject Audio::play(std::shared_ptr<engine::Sound> handle, const SoundOptions& options) const {
    return AudioObject(channels_, std::move(handle), AudioObject::Kind::played).play(options);
}

AudioObject Audio::play(const AudioObject& sound, const SoundOptions& options) const {
    return play(sound.handle(), options);
}

AudioObject Audio::play(std::string_view path, const SoundOptions& options) const {
    return play(channels_.loadSound(path), options);
}

// Both tests run at the request, so a delayed effect counts for the limiter from now, not from its
// start.
void Audio::request(const Effect& effect, const SoundOptions& options) {
    if (!root_.data.get(keys::sfx) || !admit(effect))
        return;
    if (options.delay)
        scope_.after(*options.delay, [this, effect, options] { start(effect, options); });
    else
        start(effect, options);
}

bool Audio::admit(const Effect& effect) {
    if (!repeatLimiter)
        return true;
    // In whole milliseconds, so that nine steps are 150 of them however they round.
    const Duration now = root_.runtime.now();
    // With a limit of 150 ms, an entry aged 150 ms still blocks its effect and one aged 151 is
    // dropped. A refused effect isn't logged, so it doesn't prolong the wait.
    std::erase_if(repeatLog_, [&](const Accepted& entry) {
        return std::chrono::round<std::chrono::milliseconds>(now - entry.time) > *repeatLimiter;
    });
    if (std::ranges::count(repeatLog_, effect, &Accepted::effect) > 0)
        return false;
    repeatLog_.push_back({effect, now});
    return true;
}

void Audio::start(const Effect& effect, SoundOptions options) {
    if (!options.duck) {
        playEffect(effect, options);
        return;
    }
    duck(duckedVolume, 500ms);
    const auto restore = [this] { duck(1, 750ms); };
    // The callback uses this object, so it is tied to scope_ rather than left to the channel
    // alone.
    options.onComplete = scope_.guard([restore, onComplete = options.onComplete](const AudioObject& sound) {
        if (onComplete)
            onComplete(sound);
        restore();
    });
    // Starts halfway through the 500 ms fade. An effect that gets no channel won't complete, so
    // the music is brought back here instead.
    scope_.after(250ms, [this, effect, options, restore] {
        if (!playEffect(effect, options))
            restore();
    });
}

bool Audio::playEffect(const Effect& effect, const SoundOptions& options) {
    const AudioObject played = std::visit([&](const auto& sound) { return play(sound, options); }, effect);
    // An effect played by path has no other lasting owner here; an AudioObject's handle is already
    // held by its shared state.
    if (std::holds_alternative<std::string>(effect))
        kept_.insert(played.handle());
    played.setVolume(1);
    return played.channel().has_value();
}

} // namespace brio
