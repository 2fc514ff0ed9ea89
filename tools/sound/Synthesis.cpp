/*
 * Renders a layer by mixing together its copies, each with its own start, pitch shift and gain. A
 * copy is made frame by frame: an oscillator plus breath noise goes through the swept filters,
 * then the drive, then the envelope. Curves are read by progress, the fraction of the layer's
 * length that has passed, while vibrato and tremolo run on time. One seeded generator serves all
 * the copies, so adding, dropping or moving a draw changes the noise and scatter of whatever comes
 * after it.
 */
#include "sound/Synthesis.h"

#include "sound/Filter.h"
#include "sound/Pitch.h"

#include <random>
#include <span>

namespace sound {
namespace {

constexpr double tau = 2 * std::numbers::pi;

/// From 0 to 1. The standard distributions differ between libraries; the generator doesn't.
double chance(std::mt19937& random) {
    // Both ends can occur, since the divisor is the largest value that the generator returns.
    return static_cast<double>(random()) / std::mt19937::max();
}

double noise(std::mt19937& random) {
    return 2 * chance(random) - 1;
}

/// One way in which a struck body rings. The higher ones die sooner.
struct Mode {
    double ratio;
    double gain;
    // The exponent reached at the layer's end: 5 leaves under 1% of the mode, and 0 leaves its
    // fading to the envelope.
    double decay;
};
constexpr Mode woodModes[] = {{1, 1, 0}, {1.72, 0.5, 5}, {2.57, 0.45, 9}, {4.1, 0.3, 16}, {6.3, 0.2, 24}};
constexpr Mode metalModes[] = {{1, 1, 0}, {1.51, 0.5, 0.5}, {2.76, 0.6, 1.5}, {4.07, 0.35, 3}, {5.4, 0.3, 5}};

double ring(std::span<const Mode> modes, double cycles, double increment, double progress) {
    double sum = 0;
    // Modes too near half a cycle per sample are left out, as they would alias. At an increment of
    // 0.1, metal keeps 2.76 but drops 4.07 and 5.4.
    for (const auto& mode : modes)
        if (mode.ratio * increment < 0.4)
            sum += mode.gain * std::exp(-mode.decay * progress) * std::sin(tau * mode.ratio * cycles);
    return sum / 2;
}

/// A sawtooth with its edge rounded over one sample each way, against aliasing.
double saw(double cycles, double increment) {
    // The two corrections act only within one increment of the edge and bring both sides to 0
    // there. At phase 0 the plain ramp gives -1 and `after` adds 1; just below phase 1 the ramp
    // nears 1 and `before` takes 1 away. The increment must be above zero.
    const double phase = cycles - std::floor(cycles);
    const double after = std::max(1 - phase / increment, 0.0);
    const double before = std::max(1 - (1 - phase) / increment, 0.0);
    return 2 * phase - 1 + after * after - before * before;
}

double oscillate(Wave wave, double cycles, double increment, double progress, std::mt19937& random) {
    switch (wave) {
    case Wave::sine:
        return std::sin(tau * cycles);
    case Wave::triangle:
        // The arcsine stays within a quarter of tau either way, so this scales it to between -1
        // and 1.
        return std::asin(std::sin(tau * cycles)) * 4 / tau;
    case Wave::square:
        // The ramps cancel and leave two levels: at phase 0.25 it is -0.5 - 0.5 = -1, at 0.75 it
        // is 0.5 + 0.5 = 1. Both edges come out rounded, as each is the edge of one saw.
        return saw(cycles, increment) - saw(cycles + 0.5, increment);
    case Wave::saw:
        return saw(cycles, increment);
    case Wave::noise:
        return noise(random);
    case Wave::wood:
        return ring(woodModes, cycles, increment, progress);
    case Wave::metal:
        return ring(metalModes, cycles, increment, progress);
    }
    return 0;
}

/// A layer's swept filters, shifted along with the pitch of the copy that they shape.
class Shaper {
public:
    Shaper(const Layer& layer, double shift) : layer_(layer), shift_(shift) {}

    double run(double value, double progress) {
        // The first curve alone decides whether the three formants run. A shift of 12 keys moves
        // them by only 3.
        if (layer_.formants[0]) {
            // A higher voice comes from a smaller mouth, but not in proportion.
            const auto formant = [&](std::size_t index, double q) {
                return sweep(mouth_[index], layer_.formants[index].at(progress) + shift_ / 4, q, value).band;
            };
            value = formant(0, 4) - 0.9 * formant(1, 7) + 0.6 * formant(2, 9);
        }
        if (layer_.band)
            value = sweep(band_, layer_.band.at(progress) + shift_, layer_.q, value).band;
        if (layer_.lowpass)
            value = sweep(lowpass_, layer_.lowpass.at(progress) + shift_, layer_.q, value).low;
        if (layer_.highpass)
            value = sweep(highpass_, layer_.highpass.at(progress) + shift_, layer_.q, value).high;
        return value;
    }

private:
    static Filter::Output sweep(Filter& filter, double key, double q, double value) {
        // Tuned anew for each sample, because the key follows a curve.
        filter.tune(hertzOfKey(key), q);
        return filter.run(value);
    }

    // Held by reference, so the layer must outlive the shaper.
    const Layer& layer_;
    double shift_;
    Filter lowpass_;
    Filter highpass_;
    Filter band_;
    std::array<Filter, 3> mouth_;
};

double envelope(const Layer& layer, double time) {
    const double progress = time / layer.length;
    // Without a volume curve the sound dies away by itself, to about 1% at the end.
    const double shape = layer.volume ? layer.volume.at(progress) : std::exp(-4.5 * progress);
    // Tremolo only lowers the level, between 1 and 1 - depth, and starts from the top.
    const double tremolo = 1 - layer.tremolo.depth * (1 - std::cos(tau * layer.tremolo.rate * time)) / 2;
    const double attack = layer.volume ? 0.004 : 0.0007;
    // The smallest ramp wins: a short rise at the start and a fall to zero over the last twelfth,
    // which keep the ends from clicking. A layer of 1.2 s starts its fall at 1.1 s.
    const double softEdges = std::min({1.0, time / attack, (1 - progress) * 12});
    return shape * tremolo * softEdges;
}

Samples renderCopy(const Layer& layer, double shift, std::mt19937& random) {
    Samples samples(framesIn(layer.length));
    Shaper shaper(layer, shift);
    // Detuned copies each get a vibrato rate up to 30% off, so that they don't waver in step.
    const double vibratoRate = layer.vibrato.rate * (layer.detune > 0 ? 1 + 0.3 * noise(random) : 1);
    double cycles = 0;
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double time = static_cast<double>(frame) / sampleRate;
        const double progress = time / layer.length;
        const double vibrato = layer.vibrato.depth * std::sin(tau * vibratoRate * time);
        // The cap keeps the pitch below half a cycle per sample, however high the curve, shift and
        // vibrato take it.
        const double increment = std::min(hertzOfKey(layer.pitch.at(progress) + shift + vibrato) / sampleRate, 0.45);
        double value = oscillate(layer.wave, cycles, increment, progress, random) + layer.breath * noise(random);
        value = shaper.run(value, progress);
        // Driven before the envelope, so the distortion stays as strong while the sound fades.
        if (layer.drive > 0)
            value = std::tanh(value * layer.drive);
        samples[frame] = static_cast<float>(value * envelope(layer, time));
        // Adding up the cycles keeps the wave continuous while the pitch moves; time multiplied by
        // the current pitch would jump.
        cycles += increment;
    }
    return samples;
}

} // namespace

Samples synthesise(const Layer& layer, unsigned seed) {
    std::mt19937 random(seed);
    // The latest moment at which a copy can start. With 3 copies every 0.1 and a scatter of 0.05
    // it is 0.25, and the buffer adds one length to that.
    const double span = layer.every * (layer.copies - 1) + layer.scatter;
    Samples samples(framesIn(span + layer.length));
    for (int copy = 0; copy < layer.copies; ++copy) {
        const double start = layer.every * copy + (copy > 0 ? layer.scatter * chance(random) : 0);
        const double shift = layer.step * copy + layer.detune * noise(random);
        // The fade grows with the start: halfway through the span a copy has lost half of it. A
        // zero span would divide by zero, so it gets full gain.
        const double gain = span > 0 ? gainOf(-layer.fade * start / span) : 1;
        mixInto(samples, renderCopy(layer, shift, random), gain, framesIn(start));
    }
    return samples;
}

} // namespace sound
