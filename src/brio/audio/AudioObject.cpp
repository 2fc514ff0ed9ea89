/*
 * Drives one sound on one engine channel through a State that copies share. Other sounds can take
 * the channel over later, so play() notes the channel and its play count, and the operations reach
 * the channel through held(), which compares them.
 */
#include "brio/audio/AudioObject.h"

namespace brio {

AudioObject::AudioObject(engine::Audio& audio, std::shared_ptr<engine::Sound> handle, Kind kind)
    : state_(std::make_shared<State>(State{audio, std::move(handle), kind})) {}

// A sound started as the 7th play of its channel has turn 7; once another starts there, plays() is
// 8 and the channel is no longer this object's. Channel 0 means none.
engine::Channel* AudioObject::held() const {
    if (!state_ || state_->channel == 0)
        return nullptr;
    engine::Channel& own = state_->audio.channel(state_->channel);
    return own.isActive() && own.plays() == state_->turn ? &own : nullptr;
}

std::optional<int> AudioObject::channel() const {
    return read(&engine::Channel::number);
}

const AudioObject& AudioObject::play(const SoundOptions& options) const {
    if (!state_ || held()) {
        resume();
        return *this;
    }
    // Captures a copy, not the pointer: Audio::play() calls this on a temporary, and the copy
    // keeps the shared state until the sound completes.
    const auto completed = [self = *this, onComplete = options.onComplete, dispose = options.disposeCompleted] {
        if (onComplete)
            onComplete(self);
        // The handle goes after onComplete, which can therefore still read it.
        if (dispose)
            self.state_->handle.reset();
    };
    state_->channel = state_->audio.play(state_->handle,
                                         {options.channel, options.loops, options.duration, options.fadeIn, completed});
    if (state_->channel != 0)
        state_->turn = state_->audio.channel(state_->channel).plays();
    return *this;
}

void AudioObject::pause() const {
    if (auto* own = held())
        own->pause();
}

void AudioObject::resume() const {
    if (auto* own = held())
        own->resume();
}

void AudioObject::seek(Duration position) const {
    if (auto* own = held())
        own->seek(position);
}

void AudioObject::fade(float volume, Duration time) const {
    if (auto* own = held())
        own->fade(volume, time);
}

void AudioObject::fadeOut(Duration time) const {
    if (auto* own = held())
        own->fadeOut(time);
}

void AudioObject::stop() const {
    if (auto* own = held())
        own->stop();
}

void AudioObject::stopWithDelay(Duration delay) const {
    if (auto* own = held()) {
        own->stopWithDelay(delay);
        // Lets play() start the sound again on another channel while the old one runs out its
        // delay.
        state_->channel = 0;
    }
}

void AudioObject::dispose() const {
    if (auto* own = held()) {
        own->stop();
        state_->handle.reset();
    }
}

std::optional<Duration> AudioObject::duration() const {
    const auto* own = held();
    return own ? std::optional(own->sound()->duration) : std::nullopt;
}

void AudioObject::setVolume(float volume) const {
    if (auto* own = held())
        own->setVolume(volume);
}

void AudioObject::setMinVolume(float volume) const {
    if (auto* own = held())
        own->setMinVolume(volume);
}

void AudioObject::setMaxVolume(float volume) const {
    if (auto* own = held())
        own->setMaxVolume(volume);
}

std::string AudioObject::toText() const {
    // An object without a state takes the second return, where handle() gives null.
    if (state_ && state_->kind == Kind::played)
        return channel() ? std::to_string(*channel()) : "AudioObject: no channel yet loaded";
    return handle() ? handle()->file.string() : "AudioObject: no handle yet loaded";
}

} // namespace brio
