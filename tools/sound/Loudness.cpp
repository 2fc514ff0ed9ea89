/*
 * Measures loudness in two stages: each channel is filtered and its power gathered into short
 * slices, then the slices are averaged over sliding windows. The windows yield the loudest moment
 * and the level without rests, while the plain average comes straight from the slices.
 */
#include "sound/Loudness.h"

#include "sound/Filter.h"

#include <numeric>

namespace sound {
namespace {

constexpr std::size_t sliceFrames = sampleRate / 100;
constexpr std::size_t slicesInWindow = 10;

/// A window this much weaker than the strongest counts as a rest.
constexpr double restPower = 1.0 / 16;

// The tiny addend keeps the logarithm finite: pure silence gives -200 dB.
double decibelsOfMean(const std::vector<double>& powers) {
    const double sum = std::accumulate(powers.begin(), powers.end(), 0.0);
    return 10 * std::log10(sum / static_cast<double>(powers.size()) + 1e-20);
}

std::vector<double> slicePowers(const Audio& audio) {
    // The extra slice holds the last, incomplete one. Ten at least are needed to fill one window,
    // however short the sound.
    std::vector<double> slices(std::max(audio.front().size() / sliceFrames + 1, slicesInWindow));
    for (const auto& channel : audio) {
        Filter rumble(60, 0.5);
        Filter presence(1500);
        for (std::size_t frame = 0; frame < channel.size(); ++frame) {
            const auto [low, band, high] = presence.run(rumble.run(channel[frame]).high);
            const double heard = low + 1.26 * band + 1.58 * high;
            // Dividing by the channel count makes two identical channels measure the same as one.
            slices[frame / sliceFrames] += heard * heard / static_cast<double>(sliceFrames * audio.size());
        }
    }
    return slices;
}

} // namespace

Loudness measure(const Audio& audio) {
    const auto slices = slicePowers(audio);
    std::vector<double> windows;
    for (auto end = slices.begin() + slicesInWindow - 1; end != slices.end(); ++end)
        windows.push_back(std::accumulate(end + 1 - slicesInWindow, end + 1, 0.0) / slicesInWindow);
    const double strongest = std::ranges::max(windows);
    // The strongest window always passes its own test, so the mean below has at least one value.
    std::erase_if(windows, [&](double power) { return power < strongest * restPower; });
    return {.average = decibelsOfMean(slices),
            .loudest = decibelsOfMean({strongest}),
            .whileSounding = decibelsOfMean(windows)};
}

} // namespace sound
