/*
 * Reads a note name as a letter, an optional accidental and one octave digit.
 */
#include "sound/Pitch.h"

namespace sound {

std::optional<int> keyOfNote(std::string_view name) {
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G' || name.back() < '0' || name.back() > '8')
        return std::nullopt;
    // The spaces stand for black keys, so the index counts semitones above C: G is 7, and "G4"
    // gives 12 * 5 + 7 = 67.
    const auto letter = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
    const int natural = 12 * (name.back() - '0' + 1) + letter;
    const auto accidental = name.substr(1, name.size() - 2);
    if (accidental.empty())
        return natural;
    if (accidental == "#")
        return natural + 1;
    if (accidental == "b")
        return natural - 1;
    return std::nullopt;
}

} // namespace sound
