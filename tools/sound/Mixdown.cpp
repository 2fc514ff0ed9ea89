/*
 * Renders each part and layer, evens out its loudness and adds it to a dry mix and to a mono
 * reverb send. The reverb comes last, once the send is complete.
 */
#include "sound/Mixdown.h"

#include "sound/Band.h"
#include "sound/Loudness.h"
#include "sound/Reverb.h"
#include "sound/Synthesis.h"

namespace sound {
namespace {

constexpr double loopTailSeconds = 4;

Samples toMono(const Audio& audio) {
    Samples mono(audio.front().size());
    for (const auto& channel : audio)
        mixInto(mono, channel, 1.0 / static_cast<double>(audio.size()));
    return mono;
}

} // namespace

Audio mixDown(const Sound& sound, std::size_t channels, const std::filesystem::path& soundFont) {
    // A loop gets extra seconds in which notes and reverb can ring out past its end.
    const auto frames = framesIn(sound.length + (sound.loops ? loopTailSeconds : 0));
    Audio mix(channels, Samples(frames));
    Samples send(frames);

    const auto add = [&](Audio track, double level, double reverb, std::size_t offset) {
        if (track.size() > channels)
            track = {toMono(track)};
        // Measured without rests, so a sparse part isn't boosted for its pauses. A track at -30 dB
        // with a level of -6 is raised by 24 dB.
        const double loudness = measure(track).whileSounding;
        // Silence measures about -200 dB and would otherwise ask for an enormous gain.
        if (loudness < -120)
            throw std::runtime_error("a part or layer is silent; are its notes in the instrument's range?");
        const double gain = gainOf(level - loudness);
        for (std::size_t channel = 0; channel < channels; ++channel)
            mixInto(mix[channel], track[channel % track.size()], gain, offset);
        mixInto(send, toMono(track), gain * reverb * sound.reverb, offset);
    };

    if (!sound.parts.empty()) {
        Band band(soundFont);
        for (const auto& part : sound.parts)
            add(band.play(part, frames), part.level, part.reverb, 0);
    }
    unsigned seed = 0;
    for (const auto& layer : sound.layers)
        add({synthesise(layer, ++seed)}, layer.level, 1, framesIn(layer.at));
    if (sound.reverb > 0)
        addReverb(mix, send, sound.room);
    return mix;
}

} // namespace sound
