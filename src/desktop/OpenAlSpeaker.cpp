/*
 * Plays sound through an OpenAL device, passing each channel's calls to a voice of its own. The
 * constructor leaves the context empty when it fails, so both factories check it before giving a
 * speaker out. `update` has to be called regularly, since it refills the voices' streams.
 */
#include "desktop/OpenAlSpeaker.h"

#include "desktop/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace desktop {

std::unique_ptr<engine::Speaker> OpenAlSpeaker::open() {
    // A speaker without a context is dropped here, which closes its device, and the silent one
    // takes over.
    if (ALCdevice* device = alcOpenDevice(nullptr))
        if (auto speaker = std::make_unique<OpenAlSpeaker>(device, std::vector<int>()); speaker->context_)
            return speaker;
    return std::make_unique<engine::SilentSpeaker>();
}

std::unique_ptr<OpenAlSpeaker> OpenAlSpeaker::openLoopback(int sampleRate) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device)
        return nullptr;
    auto speaker = std::make_unique<OpenAlSpeaker>(device, std::vector{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                                       ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                                                       ALC_FREQUENCY, sampleRate});
    return speaker->context_ ? std::move(speaker) : nullptr;
}

OpenAlSpeaker::OpenAlSpeaker(ALCdevice* device, std::vector<int> attributes) : device_(device, alcCloseDevice) {
    // Nothing here has a place in a room, and filtering for headphones would only colour it.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    // The attributes are pairs of name and value, and the zero added last ends the list.
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context)
        return;
    // OpenAL won't destroy a context that is current, so it is let go first.
    context_.reset(context, [](ALCcontext* ended) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(ended);
    });
    // The voices create their sources in the current context, so this has to come before them.
    alcMakeContextCurrent(context);
    for (int i = 0; i < channelCount; ++i)
        voices_.push_back(std::make_unique<Voice>());
}

// Members go in reverse order: the voices while their context is still there, then the context,
// then the device. `Voice` is only declared in the header, so the destructor has to be defined
// here.
OpenAlSpeaker::~OpenAlSpeaker() = default;

void OpenAlSpeaker::cue(int channel, const std::shared_ptr<engine::Sound>& sound, int loops,
                        engine::Duration position) {
    voice(channel).cue(sound, loops, position);
}

void OpenAlSpeaker::stop(int channel) {
    voice(channel).stop();
}

void OpenAlSpeaker::setPaused(int channel, bool paused) {
    voice(channel).setPaused(paused);
}

void OpenAlSpeaker::setGain(int channel, float gain) {
    voice(channel).setGain(gain);
}

void OpenAlSpeaker::update() {
    for (const auto& each : voices_)
        each->feed();
}

// Pauses the device as a whole, so each voice keeps its own paused state.
void OpenAlSpeaker::setResting(bool resting) {
    if (resting)
        alcDevicePauseSOFT(device_.get());
    else
        alcDeviceResumeSOFT(device_.get());
}

std::vector<float> OpenAlSpeaker::render(int frames) {
    // Two floats for each frame, to match the stereo format that `openLoopback` asks for.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_.get(), samples.data(), frames);
    return samples;
}

} // namespace desktop
