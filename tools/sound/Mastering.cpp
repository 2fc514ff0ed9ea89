#include "sound/Mastering.h"

#include "sound/Filter.h"
#include "sound/Loudness.h"

namespace sound {
namespace {

/// In dB. Encoding as MP3 can raise a peak by more than one.
constexpr double ceiling = -3;
/// In dB. A very short sound comes out quieter than asked rather than being squashed further.
constexpr double mostLimiting = 5;

/// The greater of the channels' magnitudes, frame by frame.
Samples magnitudes(const Audio& audio) {
    Samples result(audio.front().size());
    for (const auto& channel : audio)
        for (std::size_t frame = 0; frame < channel.size(); ++frame)
            result[frame] = std::max(result[frame], std::abs(channel[frame]));
    return result;
}

void removeRumble(Audio& audio) {
    for (auto& channel : audio) {
        Filter filter(32);
        for (float& sample : channel)
            sample = static_cast<float>(filter.run(sample).high);
    }
}

void wrapTail(Audio& audio, std::size_t frames) {
    for (auto& channel : audio) {
        for (std::size_t frame = frames; frame < channel.size(); ++frame)
            channel[frame % frames] += channel[frame];
        channel.resize(frames);
    }
}

/// Turns a loop so that the file starts at the stillest point shortly before the first beat. There an encoder,
/// which hears silence beyond both ends, does the least harm.
void moveSeamToStillPoint(Audio& audio) {
    constexpr std::ptrdiff_t reach = 3;
    const auto sizes = magnitudes(audio);
    const auto stir = [&](std::ptrdiff_t back) {
        return *std::max_element(sizes.end() - back - reach, sizes.end() - back + reach);
    };
    std::ptrdiff_t best = sampleRate / 100;
    for (std::ptrdiff_t back = best; back < sampleRate / 12; ++back)
        if (stir(back) < stir(best))
            best = back;
    for (auto& channel : audio)
        std::rotate(channel.begin(), channel.end() - best, channel.end());
}

void trimAndFade(Audio& audio) {
    const auto sizes = magnitudes(audio);
    const float peak = std::ranges::max(sizes);
    const auto above = [&](double decibels) {
        return [least = peak * gainOf(decibels)](float size) { return size >= least; };
    };
    const auto first = std::ranges::find_if(sizes, above(-36)) - sizes.begin();
    const auto last = std::find_if(sizes.rbegin(), sizes.rend(), above(-60)).base() - sizes.begin();

    constexpr double fadeIn = sampleRate / 2000.0;
    const auto leadIn = framesIn(0.005);
    for (auto& channel : audio) {
        channel = Samples(channel.begin() + first, channel.begin() + last);
        const auto frames = static_cast<double>(channel.size());
        const double fadeOut = std::min(frames / 4, 0.4 * sampleRate);
        for (double frame = 0; float& sample : channel) {
            sample *= static_cast<float>(std::min({1.0, frame / fadeIn, (frames - frame) / fadeOut}));
            ++frame;
        }
        // An encoder smears an attack backwards a little, and that must not reach the first sample.
        channel.insert(channel.begin(), leadIn, 0);
    }
}

/// Applies `gain`, easing it down ahead of each peak that would pass the ceiling and back up after it.
void amplifyAndLimit(Audio& audio, double gain, bool loops) {
    const auto sizes = magnitudes(audio);
    const double allowed = gainOf(ceiling);
    gain = std::min(gain, allowed * gainOf(mostLimiting) / std::ranges::max(sizes));

    std::vector<double> gains;
    for (const float size : sizes)
        gains.push_back(size * gain > allowed ? allowed / size : gain);
    const auto ease = [&](auto begin, auto end, double seconds) {
        double eased = gain;
        for (int lap = 0; lap < (loops ? 2 : 1); ++lap)
            for (auto frame = begin; frame != end; ++frame)
                *frame = eased = std::min(*frame, eased + (gain - eased) / (seconds * sampleRate));
    };
    ease(gains.begin(), gains.end(), 0.02);
    ease(gains.rbegin(), gains.rend(), 0.002);

    for (auto& channel : audio)
        for (std::size_t frame = 0; frame < channel.size(); ++frame)
            channel[frame] *= static_cast<float>(gains[frame]);
}

} // namespace

void master(Audio& audio, const Sound& sound) {
    removeRumble(audio);
    if (sound.loops) {
        wrapTail(audio, framesIn(sound.length));
        moveSeamToStillPoint(audio);
    } else {
        trimAndFade(audio);
    }
    const Loudness loudness = measure(audio);
    amplifyAndLimit(audio, gainOf(sound.loudness - (sound.loops ? loudness.average : loudness.loudest)), sound.loops);
}

} // namespace sound
