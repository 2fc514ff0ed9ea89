/*
 * Decodes the built music and effects and measures whether they are loud enough, free of clipping
 * and clicks, and balanced against each other. Clip holds the samples of one file, and the free
 * functions turn spans of them into peak, RMS and decibel figures. The test treats names ending in
 * "_loop", and "splash", as loops with a seam to check, and the rest as effects that must start
 * promptly. Levels are compared after both folders are read, since an effect is judged against the
 * loudest loop.
 */
#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <span>

namespace {

namespace fs = std::filesystem;

constexpr int sampleRate = 44100;

// Relative to an amplitude of 1, so 0.5 gives about -6. Silence gives minus infinity, which fails
// the lower limits below.
double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

// The 0.0 makes the sum run in double; a float sum would lose precision over a long clip. An empty
// span gives NaN.
double rms(std::span<const float> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

/// A built file, decoded and interleaved.
struct Clip {
    // The expectations record a failure but don't stop the construction, so the caller must still
    // check that there are samples.
    explicit Clip(const fs::path& path) {
        SndfileHandle file(path.c_str());
        EXPECT_EQ(file.samplerate(), sampleRate);
        channels = static_cast<std::size_t>(file.channels());
        samples.resize(static_cast<std::size_t>(file.frames()) * channels);
        EXPECT_EQ(file.read(samples.data(), std::ssize(samples)), std::ssize(samples));
    }

    // Rounds down to whole frames before multiplying by the channels, so a span never splits a
    // frame: 0.015 s is 661 frames, or 1322 samples in stereo.
    std::size_t samplesIn(double seconds) const { return static_cast<std::size_t>(seconds * sampleRate) * channels; }
    // Neither this nor tail checks the length: asking for more than the clip holds is undefined
    // behaviour.
    std::span<const float> head(double seconds) const { return std::span(samples).first(samplesIn(seconds)); }
    std::span<const float> tail(double seconds) const { return std::span(samples).last(samplesIn(seconds)); }

    /// In dB, of the loudest twentieth of a second.
    double loudestMoment() const {
        const auto window = samplesIn(0.05);
        double loudest = 0;
        // Windows overlap by half, so a burst cut by the edge of one window lies well inside the
        // next. A clip shorter than one window leaves the level at zero, which is minus infinity
        // in dB.
        for (std::size_t start = 0; start + window <= samples.size(); start += window / 2)
            loudest = std::max(loudest, rms(std::span(samples).subspan(start, window)));
        return decibels(loudest);
    }

    std::size_t channels = 0;
    std::vector<float> samples;
};

double peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negative swing counts too: samples between -0.9 and 0.5 peak at 0.9.
    return std::max(-lowest, highest);
}

void expectCleanSignal(const Clip& clip) {
    EXPECT_GT(clip.loudestMoment(), -30);
    EXPECT_LT(decibels(peak(clip.samples)), -1);
    EXPECT_LT(peak(std::span(clip.samples).first(clip.channels)), 0.02) << "a step at the start";
    EXPECT_LT(peak(std::span(clip.samples).last(clip.channels)), 0.02) << "a step at the end";
}

void expectSeamlessLoop(const Clip& clip) {
    EXPECT_GE(clip.samples.size(), clip.samplesIn(24));
    // The last frame is followed by the first when the loop repeats, so a gap between them in some
    // channel would be heard as a click.
    for (std::size_t channel = 0; channel < clip.channels; ++channel)
        EXPECT_NEAR(clip.samples[channel], clip.samples[clip.samples.size() - clip.channels + channel], 0.015);
    // An encoder's padding, or a tail that isn't wrapped round, would leave one side of the seam far quieter.
    EXPECT_NEAR(decibels(rms(clip.head(0.005))), decibels(rms(clip.tail(0.005))), 9);
}

TEST(Sounds, AreCleanBalancedAndSeamless) {
    std::vector<double> loopLevels;
    std::map<std::string, double> effectLevels;
    for (const char* folder : {"music", "sfx"}) {
        for (const fs::path& file : fs::directory_iterator(fs::path(HAVOC_RESOURCES) / folder)) {
            const auto name = file.stem().string();
            SCOPED_TRACE(name);
            const Clip clip(file);
            // Must come before the measurements: with no channels the window in loudestMoment
            // would be zero samples long and its loop would not advance.
            ASSERT_FALSE(clip.samples.empty());
            expectCleanSignal(clip);
            if (name.ends_with("_loop") || name == "splash") {
                expectSeamlessLoop(clip);
                loopLevels.push_back(decibels(rms(clip.samples)));
            } else {
                // -36 dB is an amplitude of about 0.016, to be reached within the first 15 ms.
                EXPECT_GT(decibels(peak(clip.head(0.015))), -36) << "starts late";
                effectLevels[name] = clip.loudestMoment();
            }
        }
    }

    // Exact counts show up a sound that is missing or sorted into the wrong group. They change
    // whenever a sound is added or removed.
    ASSERT_EQ(loopLevels.size(), 9u);
    ASSERT_EQ(effectLevels.size(), 71u + 1) << "the effects and the intro";
    const auto [quietestLoop, loudestLoop] = std::ranges::minmax(loopLevels);
    EXPECT_LT(loudestLoop - quietestLoop, 2);
    // Sets the loudest 50 ms of an effect against the average of a whole loop: with the loudest
    // loop at -20 dB, an effect must exceed -17.
    for (const auto& [name, level] : effectLevels)
        EXPECT_GT(level, loudestLoop + 3) << name << " is lost in the music";
}

} // namespace
