/*
 * Collects the lines of a score as parts, chords, sections and staves, and later performs them as
 * notes timed in seconds. Part and drum names are checked on reading, so a part must stand above
 * its staves, while chord names and the play order are resolved during the performance. Staves
 * above the first section form an unnamed opening, which sounds before the played sections.
 * Positions stay in bars until secondsAt converts them.
 */
#include "sound/Arrangement.h"

#include "sound/GeneralMidi.h"
#include "sound/Pitch.h"

namespace sound {
namespace {

const std::string harmonyStaff = "harmony";
constexpr double roundingSlack = 1e-6;

// Relies on fail not returning, since the key is dereferenced right after it.
int keyOf(const Line& line, const std::string& note) {
    const auto key = keyOfNote(note);
    if (!key)
        line.fail("'{}' is not a note", note);
    return *key;
}

/// "drums.kick" is the drum "kick" of the part "drums"; a melodic part's staff has no drum.
struct StaffName {
    explicit StaffName(const std::string& name) : part(name.substr(0, name.find('.'))) {
        if (part.size() < name.size())
            drum = name.substr(part.size() + 1);
    }
    std::string part;
    std::string drum;
};

// The last match wins, so the harmony must be in order of start: with chords at bars 0 and 2, a
// note at 1.5 gets the first. Null means that no chord has begun.
const Mark* chordAt(const std::vector<Mark>& harmony, double bars) {
    const Mark* chord = nullptr;
    for (const auto& mark : harmony)
        if (mark.start <= bars + roundingSlack)
            chord = &mark;
    return chord;
}

} // namespace

// A line with bars is a staff whatever its first word. The last tempo, beats and swing hold for
// the whole piece, because times are computed only in the performance.
bool Arrangement::read(Line& line) {
    const auto& keyword = line.word(0);
    if (!line.bars().empty())
        readStaff(line);
    else if (keyword == "tempo")
        tempo_ = line.number(line.word(1), 30, 480);
    else if (keyword == "beats")
        beats_ = line.number(line.word(1), 1, 12);
    else if (keyword == "swing")
        swing_ = line.number(line.word(1), 0.5, 0.75);
    else if (keyword == "part")
        readPart(line);
    else if (keyword == "chord")
        readChord(line);
    else if (keyword == "section")
        readSection(line);
    else if (keyword == "play")
        play_ = &line;
    else
        return false;
    return true;
}

void Arrangement::readPart(Line& line) {
    const auto instrument = instrumentNamed(line.word(2));
    if (!instrument)
        line.fail("unknown instrument '{}'", line.word(2));
    Part part{.instrument = *instrument};
    line.take("level", part.level, -40, 12);
    line.take("pan", part.pan, -1, 1);
    line.take("gate", part.gate, 0.1, 8);
    line.take("strum", part.strum, 0, 0.1);
    line.take("early", part.early, 0, 0.1);
    line.take("reverb", part.reverb, 0, 4);
    line.take("octave", part.octave, -3, 3);
    if (!parts_.emplace(line.word(1), part).second)
        line.fail("there is already a part '{}'", line.word(1));
}

void Arrangement::readChord(const Line& line) {
    std::vector<int> keys;
    for (const auto& note : split(line.word(2), "+"))
        keys.push_back(keyOf(line, note));
    if (!chords_.emplace(line.word(1), keys).second)
        line.fail("there is already a chord '{}'", line.word(1));
}

// The staves of the section named by `like` are copied here, so it must stand higher up. It gains
// none later, as a section can't be opened twice.
void Arrangement::readSection(Line& line) {
    const auto like = line.take("like");
    currentSection_ = line.word(1);
    if (!sections_.emplace(currentSection_, Section{.inherited = like ? stavesOf(*like, line) : Staves()}).second)
        line.fail("there is already a section '{}'", currentSection_);
}

void Arrangement::readStaff(const Line& line) {
    const StaffName name(line.word(0));
    if (line.word(0) != harmonyStaff) {
        const auto part = parts_.find(name.part);
        if (part == parts_.end())
            line.fail("unknown part '{}'", name.part);
        if (part->second.instrument.isKit ? !drumNamed(name.drum) : !name.drum.empty())
            line.fail("'{}' has no drum '{}'", name.part, name.drum);
    }
    const auto notation = name.drum.empty() ? Staff::Notation::notes : Staff::Notation::strokes;
    // The brackets create the opening section at its first staff. Further lines of the same name
    // continue the staff.
    sections_[currentSection_].own[line.word(0)].append(line, notation);
}

// insert skips names already present, so a section's own "lead" replaces an inherited "lead",
// while an inherited "bass" stays.
Arrangement::Staves Arrangement::stavesOf(const std::string& section, const Line& line) const {
    const auto found = sections_.find(section);
    if (found == sections_.end())
        line.fail("unknown section '{}'", section);
    Staves staves = found->second.own;
    staves.insert(found->second.inherited.begin(), found->second.inherited.end());
    return staves;
}

// Notes go into a copy of the parts, which leaves the arrangement ready to be performed again.
// Bars add up: after sections of 4 and 8 bars, the next starts at bar 12.
double Arrangement::performInto(Sound& sound) const {
    auto parts = parts_;
    int bars = 0;
    if (const auto opening = sections_.find(""); opening != sections_.end())
        bars += perform(opening->second.own, bars, parts);
    for (std::size_t index = 1; play_ && index < play_->words().size(); ++index)
        bars += perform(stavesOf(play_->word(index), *play_), bars, parts);
    for (auto& [name, part] : parts)
        if (!part.notes.empty())
            sound.parts.push_back(std::move(part));
    return secondsAt(bars);
}

// The longest staff sets the section's length, and the others must fill it. Marks and harmony both
// count bars from the section's start.
int Arrangement::perform(const Staves& staves, int firstBar, std::map<std::string, Part>& parts) const {
    int bars = 0;
    for (const auto& [name, staff] : staves)
        bars = std::max(bars, staff.barCount());
    const auto harmony = staves.contains(harmonyStaff) ? staves.at(harmonyStaff).filling(bars) : std::vector<Mark>();

    for (const auto& [fullName, staff] : staves) {
        if (fullName == harmonyStaff)
            continue;
        const StaffName name(fullName);
        const auto drum = drumNamed(name.drum);
        Part& part = parts.at(name.part);
        for (const auto& mark : staff.filling(bars)) {
            double start = secondsAt(firstBar + mark.start);
            // Both ends go through secondsAt, so swing changes lengths too: at tempo 120, 4 beats
            // and swing 0.6, the halves of a beat last 0.3 and 0.2 seconds.
            const double written = secondsAt(firstBar + mark.start + mark.length) - start;
            const double length = written * (mark.touch.staccato ? 0.45 : part.gate);
            for (const int key : drum ? std::vector{*drum} : keysOf(mark, harmony)) {
                part.notes.push_back({start - part.early, length, key + 12 * part.octave, mark.touch});
                start += part.strum;
            }
        }
    }
    return bars;
}

// "x" stands for the whole chord and a digit for one of its notes, counted from 1: on a chord of
// three, "3" gives the last and "4" fails.
std::vector<int> Arrangement::keysOf(const Mark& mark, const std::vector<Mark>& harmony) const {
    std::vector<int> keys;
    for (const auto& name : split(mark.name, "+")) {
        const bool isChordTone = name.size() == 1 && name[0] >= '1' && name[0] <= '9';
        if (name != "x" && !isChordTone) {
            keys.push_back(keyOf(*mark.line, name));
            continue;
        }
        const Mark* chord = chordAt(harmony, mark.start);
        if (!chord)
            mark.line->fail("'{}' needs a chord in the harmony", name);
        if (!chords_.contains(chord->name))
            chord->line->fail("unknown chord '{}'", chord->name);
        const auto& voicing = chords_.at(chord->name);
        if (!isChordTone)
            keys.insert(keys.end(), voicing.begin(), voicing.end());
        else if (const auto index = static_cast<std::size_t>(name[0] - '1'); index < voicing.size())
            keys.push_back(voicing[index]);
        else
            mark.line->fail("the chord '{}' has no note {}", chord->name, name);
    }
    if (keys.empty())
        mark.line->fail("a step has signs but no note");
    return keys;
}

// Swing moves the middle of a beat to `swing_`, stretching the first half and squeezing the
// second. With 0.6, a fraction of 0.25 becomes 0.3 and 0.75 becomes 0.8, while 0.5 leaves time
// even. Thirds of a beat are exempt, so triplets stay even.
double Arrangement::secondsAt(double bars) const {
    const double beat = std::floor(bars * beats_);
    const double fraction = bars * beats_ - beat;
    const double swung = fraction < 0.5 ? 2 * fraction * swing_ : std::lerp(swing_, 1.0, 2 * fraction - 1);
    const bool isTriplet = std::abs(std::remainder(3 * fraction, 1.0)) < roundingSlack;
    return (beat + (isTriplet ? fraction : swung)) * 60 / tempo_;
}

} // namespace sound
