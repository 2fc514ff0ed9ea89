/*
 * Finds the numbers of instruments and drums by the position of their names in word lists, so the
 * order of the words is the data. An instrument is sought among the kits first and then among the
 * melodic programs, while drums have a list of their own that starts at a higher number. A name
 * that isn't listed gives an empty result, and reporting that is left to the caller.
 */
#include "sound/GeneralMidi.h"

#include "sound/Line.h"

#include <algorithm>

namespace sound {
namespace {

/// In program order, a family of eight to the line.
constexpr std::string_view programs = R"(
    piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet
    celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer
    drawbar-organ percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon
    nylon-guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdrive-guitar distortion-guitar guitar-harmonics
    upright-bass finger-bass pick-bass fretless-bass slap-bass slap-bass-2 synth-bass synth-bass-2
    violin viola cello contrabass tremolo-strings pizzicato harp timpani
    strings slow-strings synth-strings synth-strings-2 choir oohs synth-voice orchestra-hit
    trumpet trombone tuba muted-trumpet french-horn brass synth-brass synth-brass-2
    soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet
    piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina
    square-lead saw-lead calliope chiff charang voice-lead fifths bass-lead
    new-age-pad warm-pad polysynth choir-pad bowed-pad metallic-pad halo-pad sweep-pad
    rain soundtrack crystal atmosphere brightness goblins echoes sci-fi
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle-bell agogo steel-drums woodblock taiko melodic-tom synth-drum reverse-cymbal
    fret-noise breath seashore bird telephone helicopter applause gunshot)";

// Kit numbers have gaps, so each is written out rather than counted.
constexpr std::pair<std::string_view, int> kits[] = {
    {"kit", 0}, {"room-kit", 8}, {"dance-kit", 25}, {"jazz-kit", 32}, {"brush-kit", 40}, {"orchestra-kit", 48},
};

// The key of the first word below. The rest follow by counting: "kick" is 36, "rim" 37 and "snare"
// 38. A word added or removed in the middle would shift every drum after it.
constexpr int firstDrum = 35;
constexpr std::string_view drums = R"(
    deep-kick kick rim snare clap tight-snare floor-tom hat high-floor-tom pedal-hat low-tom open-hat mid-tom
    high-mid-tom crash high-tom ride china ride-bell tambourine splash cowbell cymbals vibraslap ride-2
    high-bongo low-bongo muted-conga high-conga low-conga high-timbale low-timbale high-agogo low-agogo
    cabasa maracas short-whistle long-whistle short-guiro long-guiro claves high-block low-block
    muted-cuica cuica muted-triangle triangle shaker sleigh-bells bell-tree castanets)";

// Gives `first` plus the word's index, so "celesta", the ninth program, is 0 + 8 = 8. The list is
// split afresh on each call.
std::optional<int> numberIn(std::string_view list, int first, std::string_view name) {
    // The line breaks must count as separators too. Since empty pieces are dropped, the
    // indentation and the leading line break don't disturb the count.
    const auto names = split(list, " \n");
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(first + static_cast<int>(found - names.begin()));
}

} // namespace

std::optional<Instrument> instrumentNamed(std::string_view name) {
    // The number alone doesn't identify an instrument: "brush-kit" and "violin" are both 40, and
    // `isKit` tells them apart.
    for (const auto& [kit, program] : kits)
        if (kit == name)
            return Instrument{.program = program, .isKit = true};
    if (const auto program = numberIn(programs, 0, name))
        return Instrument{.program = *program};
    return std::nullopt;
}

std::optional<int> drumNamed(std::string_view name) {
    return numberIn(drums, firstDrum, name);
}

} // namespace sound
