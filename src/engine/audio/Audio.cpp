/*
 * Hands sounds to a fixed row of numbered channels and moves them on in game time. A step first
 * advances the channels, which may end sounds and queue their callbacks, then runs the queued
 * callbacks, then updates the speaker. Loaded sounds are remembered through weak pointers, so the
 * cache alone keeps none alive.
 */
#include "engine/audio/Audio.h"

#include "engine/Log.h"
#include "engine/files/Files.h"
#include "engine/files/SoundFile.h"
#include "engine/host/Speaker.h"

#include <fmt/core.h>
#include <utility>

namespace engine {

Audio::Audio(const Files& files, Speaker& speaker, Log& log) : files_(files), speaker_(speaker), log_(log) {
    // Numbers start at 1, which leaves 0 to mean no channel.
    for (int number = 1; number <= Speaker::channelCount; ++number)
        channels_.emplace_back(speaker, number);
}

std::shared_ptr<Sound> Audio::loadSound(std::string_view name) {
    // An expired entry is filled again in place. After a failed load it stays empty, so the next
    // call tries the file again, while reported_ keeps the log to one message.
    auto& known = sounds_[std::string(name)];
    auto sound = known.lock();
    if (!sound)
        known = sound = open(name, false);
    return sound;
}

std::shared_ptr<Sound> Audio::open(std::string_view name, bool isStream) {
    if (const auto path = files_.path(name))
        if (const auto file = SoundFile::open(*path))
            return std::make_shared<Sound>(Sound{*path, file->duration(), isStream});
    if (reported_.emplace(name).second)
        log_.fault(fmt::format("The sound {} is missing or damaged", name));
    return nullptr;
}

int Audio::play(std::shared_ptr<Sound> sound, PlayOptions options) {
    const int number = options.channel != 0 ? options.channel : freeChannel();
    // A full set of channels arrives here as 0 from freeChannel and is refused like a number out
    // of range.
    if (!sound || number < 1 || number > Speaker::channelCount)
        return 0;
    channel(number).play(std::move(sound), std::move(options));
    return number;
}

int Audio::freeChannel() const {
    // With 2 channels reserved, the search starts at number 3.
    for (const Channel& each : channels_)
        if (each.number() > reserved_ && !each.isActive())
            return each.number();
    return 0;
}

void Audio::pause() {
    for (Channel& each : channels_)
        each.pause();
}

void Audio::resume() {
    for (Channel& each : channels_)
        each.resume();
}

void Audio::stop() {
    for (Channel& each : channels_)
        each.stop();
}

void Audio::step() {
    for (Channel& each : channels_)
        each.advance();
    for (Channel& each : channels_) {
        // What a completion adds to the list waits for the next step.
        const auto count = std::ssize(each.due_);
        // Goes by index because a callback may add to this list and move its storage. The callback
        // is taken out of the list before it runs for the same reason.
        for (std::ptrdiff_t i = 0; i < count; ++i)
            log_.protect("a sound's completion", std::exchange(each.due_[i], nullptr));
        each.due_.erase(each.due_.begin(), each.due_.begin() + count);
    }
    speaker_.update();
}

void Audio::setSuspended(bool suspended) {
    for (Channel& each : channels_)
        each.setSuspended(suspended);
    speaker_.setResting(suspended);
}

} // namespace engine
