#pragma once

#include "engine/host/Speaker.h"

#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace desktop {

class Voice;

/// Plays through OpenAL, with a source for each channel. There can be only one at a time.
class OpenAlSpeaker : public engine::Speaker {
public:
    /// The system's sound device, or a silent speaker when there is none.
    static std::unique_ptr<engine::Speaker> open();
    /// Mixes only when asked to, by `render`. None when OpenAL can't do that.
    static std::unique_ptr<OpenAlSpeaker> openLoopback(int sampleRate);

    /// Takes the device over.
    OpenAlSpeaker(ALCdevice_struct* device, std::vector<int> attributes);
    ~OpenAlSpeaker() override;

    void cue(int channel, const std::shared_ptr<engine::Sound>& sound, int loops, engine::Duration position) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;
    void setGain(int channel, float gain) override;
    void update() override;
    void setResting(bool resting) override;

    /// The next frames of a loopback speaker's mix, left and right in turn.
    std::vector<float> render(int frames);

private:
    Voice& voice(int channel) { return *voices_[static_cast<std::size_t>(channel) - 1]; }

    std::shared_ptr<ALCdevice_struct> device_;
    std::shared_ptr<ALCcontext_struct> context_;
    std::vector<std::unique_ptr<Voice>> voices_;
};

} // namespace desktop
