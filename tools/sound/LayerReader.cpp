/*
 * Builds a layer from one line: the first word picks the wave, the second gives the length, and
 * options fill in the rest. Each option is taken off the line as it is read, so whatever remains
 * afterwards is unknown, and the caller can reject it. An absent option leaves the layer's default
 * alone, while a malformed or out-of-range value throws through the line, which knows its place in
 * the source.
 */
#include "sound/LayerReader.h"

#include "sound/Pitch.h"

namespace sound {
namespace {

constexpr std::pair<std::string_view, Wave> waves[] = {
    {"sine", Wave::sine},   {"triangle", Wave::triangle}, {"square", Wave::square}, {"saw", Wave::saw},
    {"noise", Wave::noise}, {"wood", Wave::wood},         {"metal", Wave::metal},
};

/// The resonances of a man's mouth, in hertz.
struct Vowel {
    std::string_view name;
    std::array<double, 3> formants;
};
constexpr Vowel vowels[] = {
    {"a", {760, 1200, 2550}}, {"e", {530, 1850, 2500}}, {"i", {300, 2250, 3000}},
    {"o", {480, 850, 2450}},  {"u", {310, 720, 2300}},  {"m", {230, 950, 2100}},
};

// A missing option and one with an empty value both give an empty list.
std::vector<std::string> takeList(Line& line, const std::string& name) {
    return split(line.take(name).value_or(""), ",");
}

// Points may mix note names and hertz, and both end up as keys: "A4,880" becomes 69 and 81. The
// curve is replaced as a whole or, without the option, not touched, which keeps the default pitch
// of 69.
void takeFrequencies(Line& line, const std::string& name, Curve& curve) {
    Curve taken;
    for (const auto& point : takeList(line, name)) {
        const auto key = keyOfNote(point);
        taken.points.push_back(key ? *key : keyOfHertz(line.number(point, 10, 18000)));
    }
    if (taken)
        curve = taken;
}

void takeWobble(Line& line, const std::string& name, Wobble& wobble, double maxDepth) {
    const auto values = takeList(line, name);
    // One value or three is an error, but none at all means no wobble was asked for.
    if (values.size() == 2)
        wobble = {.rate = line.number(values[0], 0, 1000), .depth = line.number(values[1], 0, maxDepth)};
    else if (!values.empty())
        line.fail("'{}' takes a rate and a depth", name);
}

void takeVowels(Line& line, Layer& layer) {
    double throat = 1;
    // Taken even when no vowels follow, or it would be left over as an unknown option.
    line.take("throat", throat, 0.5, 3);
    for (const auto& name : takeList(line, "vowels")) {
        const auto* vowel = std::ranges::find(vowels, name, &Vowel::name);
        // Failing throws, so `vowel` points at a real entry below.
        if (vowel == std::end(vowels))
            line.fail("unknown vowel '{}'", name);
        // Every vowel adds one point to each of the three curves, so they stay equally long and
        // glide together. With "a,o" the first runs from 760 to 480 hertz, times `throat`.
        for (std::size_t index = 0; index < layer.formants.size(); ++index)
            layer.formants[index].points.push_back(keyOfHertz(vowel->formants[index] * throat));
    }
}

} // namespace

std::optional<Layer> readLayer(Line& line) {
    // No option has been taken yet when this finds no wave, so the line is still whole for the
    // caller's message.
    const auto* wave = std::ranges::find(waves, line.word(0), &std::pair<std::string_view, Wave>::first);
    if (wave == std::end(waves))
        return std::nullopt;

    Layer layer{.wave = wave->second, .length = line.number(line.word(1), 0.002, 10)};
    line.take("at", layer.at, 0, 10);
    line.take("level", layer.level, -40, 12);

    takeFrequencies(line, "pitch", layer.pitch);
    takeWobble(line, "vibrato", layer.vibrato, 24);
    line.take("breath", layer.breath, 0, 4);
    line.take("drive", layer.drive, 0, 30);

    takeFrequencies(line, "lowpass", layer.lowpass);
    takeFrequencies(line, "highpass", layer.highpass);
    takeFrequencies(line, "band", layer.band);
    line.take("q", layer.q, 0.3, 40);
    takeVowels(line, layer);

    for (const auto& point : takeList(line, "volume"))
        layer.volume.points.push_back(line.number(point, 0, 1));
    takeWobble(line, "tremolo", layer.tremolo, 1);

    // The number is read as a double and then cut to an integer, so 2.7 copies become 2.
    line.take("copies", layer.copies, 1, 1000);
    line.take("every", layer.every, 0, 5);
    line.take("step", layer.step, -24, 24);
    line.take("fade", layer.fade, -40, 60);
    line.take("scatter", layer.scatter, 0, 10);
    line.take("detune", layer.detune, 0, 24);
    return layer;
}

} // namespace sound
