/*
 * Plays one sound on a numbered speaker channel and keeps its own clock, so loops, delayed stops
 * and fades are counted in frame times instead of being asked of the speaker. What is heard is the
 * volume, held within its limits, times an envelope for fading in and out. When a sound ends, its
 * callback moves to due_, from which Audio runs it.
 */
#include "engine/audio/Channel.h"

#include "engine/host/Speaker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

/// Steps don't add up to whole milliseconds exactly.
constexpr Duration rounding{1e-6};

// Limits a volume to 0 to 1. NaN fails the comparison and becomes 0.
float level(float volume) {
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

} // namespace

void Channel::Ramp::aim(float newGoal, Duration time) {
    goal = newGoal;
    left = time;
    if (left <= rounding)
        value = goal;
}

// Covers the share of the remaining way that one frame is of the remaining time, which makes a
// straight line: from 0 to 1 in 4 frames gives 0.25, 0.5, 0.75, 1. In a last, partial frame the
// share exceeds 1, and aim then corrects the value to the goal.
void Channel::Ramp::advance() {
    if (left > rounding)
        value = std::lerp(value, goal, static_cast<float>(frameTime / left));
    aim(goal, std::max(left - frameTime, Duration::zero()));
}

void Channel::play(std::shared_ptr<Sound> sound, PlayOptions options) {
    // Must come first: it queues the callback of the sound being replaced before onComplete_ is
    // overwritten.
    finish();
    sound_ = std::move(sound);
    ++plays_;
    loopsLeft_ = options.loops;
    paused_ = false;
    stopIn_ = options.duration;
    onComplete_ = std::move(options.onComplete);
    envelope_.value = 0;
    envelope_.aim(1, options.fadeIn);
    speaker_.stop(number_);
    // The gain is set before the sound is cued, so a fade-in starts from silence.
    applyGain();
    rewind();
}

void Channel::seek(Duration position) {
    if (!isActive())
        return;
    position_ = std::clamp(position, Duration::zero(), sound_->duration);
    speaker_.cue(number_, sound_, loopsLeft_, position_);
    setPaused(paused_);
}

void Channel::stop() {
    speaker_.stop(number_);
    finish();
}

void Channel::stopWithDelay(Duration delay) {
    stopIn_ = delay;
}

void Channel::setVolume(float volume) {
    fade(volume, {});
}

void Channel::setMinVolume(float volume) {
    minVolume_ = level(volume);
    applyGain();
}

void Channel::setMaxVolume(float volume) {
    maxVolume_ = level(volume);
    applyGain();
}

void Channel::fade(float volume, Duration time) {
    volume_.aim(level(volume), time);
    applyGain();
}

void Channel::fadeOut(Duration time) {
    envelope_.aim(0, time);
    stopWithDelay(time);
}

void Channel::advance() {
    if (volume_.value != volume_.goal || envelope_.value != envelope_.goal) {
        volume_.advance();
        envelope_.advance();
        applyGain();
    }
    // Counts down while the channel is paused too, since the check for playing comes after it.
    if (isActive() && stopIn_ && (*stopIn_ -= frameTime) <= rounding)
        stop();
    if (!isPlaying())
        return;
    // The overshoot carries into the next pass: 1010 ms into a sound of 1000 ms becomes 10 ms.
    for (position_ += frameTime; position_ + rounding >= sound_->duration; position_ -= sound_->duration) {
        // The speaker is a little behind game time, so it is left to play the last of the sound.
        if (loopsLeft_ == 0)
            return finish();
        // Takes off 1 only from a positive count, so -1 never reaches 0.
        loopsLeft_ -= loopsLeft_ > 0;
    }
}

// The callback is moved out, so finishing twice queues it once.
void Channel::finish() {
    sound_.reset();
    if (onComplete_)
        due_.push_back(std::exchange(onComplete_, nullptr));
}

void Channel::setPaused(bool paused) {
    paused_ = paused;
    if (isActive())
        speaker_.setPaused(number_, paused_ || suspended_);
}

void Channel::setSuspended(bool suspended) {
    suspended_ = suspended;
    setPaused(paused_);
}

// The maximum wins if the limits cross. The envelope multiplies last, so a fade-out reaches
// silence even with a minimum volume.
void Channel::applyGain() {
    speaker_.setGain(number_, std::min(std::max(volume_.value, minVolume_), maxVolume_) * envelope_.value);
}

} // namespace engine
