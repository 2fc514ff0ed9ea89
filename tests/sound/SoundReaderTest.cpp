/*
 * Feeds small scores as text to readSound() and checks the notes it works out, with their keys,
 * starts and lengths in seconds, and the message it throws for each kind of mistake.
 */
#include "sound/SoundReader.h"
#include "sound/Line.h"

#include <gmock/gmock.h>

namespace sound {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(SoundReader, PlaysSectionsWithSwingHarmonyAndInheritedStaves) {
    const Sound sound = readSound("tune.score", R"(
        loop
        tempo 60
        beats 2
        swing 0.75
        part keys piano gate=1
        chord D D4+F#4 # A sharp is not a comment.
        chord G G4+B4

        section A
        harmony | D |
        keys    | 2 1 - . | C5 C5 C5 - - - |
        section B like=A
        harmony | G |
        play A B)");

    // At tempo 60 a beat lasts one second, so a bar of 2 beats lasts 2 s, and two sections of two
    // bars make 8 s.
    EXPECT_DOUBLE_EQ(sound.length, 8);
    std::vector<std::string> notes;
    for (const auto& note : sound.parts.at(0).notes)
        notes.push_back(fmt::format("{} at {:.2f} for {:.2f}", note.key, note.start, note.length));
    // Four steps share the first bar, and swing 0.75 moves the second step of a beat from 0.50 to
    // 0.75. Degree 2 of chord D is F#4, key 66. Section B inherits the keys line but plays it over
    // G, which gives 71 and 67. The six-step bar stays even, at a third of a second a step.
    EXPECT_THAT(notes, testing::ElementsAre("66 at 0.00 for 0.75", "62 at 0.75 for 1.00", "72 at 2.00 for 0.33",
                                            "72 at 2.33 for 0.33", "72 at 2.67 for 1.33", "71 at 4.00 for 0.75",
                                            "67 at 4.75 for 1.00", "72 at 6.00 for 0.33", "72 at 6.33 for 0.33",
                                            "72 at 6.67 for 1.33"));
}

TEST(SoundReader, NamesTheFileAndLineOfAMistake) {
    const std::string opening = "loop\npart keys piano\npart drums kit\ndrums.kick | x | x |\n";
    const std::pair<std::string, std::string> mistakes[] = {
        {"keys | C4 H4 |", "'H4' is not a note"},
        {"keys | C4 D4 E4 F4 G4 |", "5 steps don't make a bar"},
        {"keys | . - |", "there is no note for '-'"},
        {"keys | x |", "'x' needs a chord"},
        {"harmony | Q7 |\nkeys | x |", "unknown chord 'Q7'"},
        {"drums.snare | x | x | x |\nkeys | C4 | % | % | % |", "3 bars don't fill a section of 4"},
        {"drums.gong | x |", "'drums' has no drum 'gong'"},
        {"bass | C2 |", "unknown part 'bass'"},
        {"part bass washtub", "unknown instrument 'washtub'"},
        {"play Chorus", "unknown section 'Chorus'"},
        {"tempo fast", "'fast' is not a number"},
        {"sine 0.1 pich=440", "unknown option 'pich'"},
        {"chord C C4 E4", "'E4' is a word too many"},
        {"sine", "a word is missing"},
    };
    for (const auto& [text, message] : mistakes) {
        const auto read = [source = opening + text] { readSound("tune.score", source); };
        EXPECT_THAT(read, ThrowsMessage<SourceError>(StartsWith("tune.score:5: " + message)));
    }
}

} // namespace
} // namespace sound
