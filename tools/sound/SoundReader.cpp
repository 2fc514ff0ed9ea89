/*
 * Turns the text of a score or recipe into a sound. Each line is offered to the arrangement, then
 * to the settings, then to the layer reader, and the first to accept it wins. What they leave
 * unread on the line is an error. The arrangement performs only after the last line, and the steps
 * that depend on the final length come after that.
 */
#include "sound/SoundReader.h"

#include "sound/Arrangement.h"
#include "sound/LayerReader.h"

#include <sstream>

namespace sound {
namespace {

/// Every loop is equally loud, and well under the effects.
constexpr double loopLoudness = -24;

// Blank lines and comments are dropped but still counted, so that messages name the right line. A
// line with options and nothing else is reported here.
std::vector<Line> linesOf(const std::string& file, const std::string& text) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string content; std::getline(stream, content);) {
        Line line(file, ++number, content);
        if (line.words().empty() && line.bars().empty())
            line.rejectUntakenOptions();
        else
            lines.push_back(std::move(line));
    }
    return lines;
}

void rejectSpareWords(const Line& line) {
    const auto& keyword = line.word(0);
    const bool standsAlone = !line.bars().empty() || keyword == "loop" || keyword == "wav";
    // The most words a line may have, its keyword included. "length 3" has two and passes, while
    // "loop now" fails on "now". Only "play" takes any number.
    const std::size_t most = standsAlone ? 1 : keyword == "part" || keyword == "chord" ? 3 : 2;
    if (keyword != "play" && line.words().size() > most)
        line.fail("'{}' is a word too many", line.word(most));
}

/// A note played ahead of the very first beat belongs at the end of a loop. Anywhere else it has to wait.
void placeEarlyNotes(Sound& sound) {
    // In a loop of 8 seconds, a note at -0.05 moves to 7.95. The length must be final by now.
    for (auto& part : sound.parts)
        for (auto& note : part.notes)
            if (note.start < 0)
                note.start = sound.loops ? note.start + sound.length : 0;
}

// Returns false for a keyword that isn't a setting, so the caller can try the line as a layer.
bool readSetting(const Line& line, Sound& sound) {
    const auto& keyword = line.word(0);
    if (keyword == "loop")
        sound.loops = true;
    else if (keyword == "wav")
        sound.isWav = true;
    else if (keyword == "length")
        sound.length = line.number(line.word(1), 0.02, 60);
    else if (keyword == "loudness")
        sound.loudness = line.number(line.word(1), -30, -8);
    else if (keyword == "reverb")
        sound.reverb = line.number(line.word(1), 0, 1);
    else if (keyword == "room")
        sound.room = line.number(line.word(1), 0.1, 3);
    else
        return false;
    return true;
}

} // namespace

Sound readSound(const std::string& file, const std::string& text) {
    auto lines = linesOf(file, text);
    Sound sound;
    Arrangement arrangement;
    for (auto& line : lines) {
        if (!arrangement.read(line) && !readSetting(line, sound)) {
            const auto layer = readLayer(line);
            if (!layer)
                line.fail("unknown word '{}'", line.word(0));
            sound.layers.push_back(*layer);
        }
        // Both checks come after reading, because only then are the known options gone from the
        // line.
        rejectSpareWords(line);
        line.rejectUntakenOptions();
    }

    const double played = arrangement.performInto(sound);
    // A loop lasts as long as its music and has a fixed loudness, so its own "length" and
    // "loudness" lines have no effect.
    if (sound.loops) {
        sound.length = played;
        sound.loudness = loopLoudness;
    }
    // These mistakes belong to no single line, so they are reported at the first.
    const Line top(file, 1, "");
    if (sound.parts.empty() && sound.layers.empty())
        top.fail("nothing is played");
    // The "length" setting accepts nothing below 0.02, so zero means that no length was given or
    // played.
    if (sound.length == 0)
        top.fail("a sound needs a 'length', or 'loop' and some bars");
    placeEarlyNotes(sound);
    return sound;
}

} // namespace sound
