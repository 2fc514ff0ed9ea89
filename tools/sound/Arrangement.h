#pragma once

#include "sound/Staff.h"

namespace sound {

/// Gathers the musical lines of a source and turns them into timed notes.
class Arrangement {
public:
    /// Returns false when the line is not about music. The line must outlive the arrangement.
    bool read(Line& line);

    /// Plays the sections through into the sound's parts, and returns how many seconds that takes.
    double performInto(Sound& sound) const;

private:
    /// Staves by name: "lead", "drums.kick" or "harmony".
    using Staves = std::map<std::string, Staff>;
    struct Section {
        Staves own;
        Staves inherited;
    };

    void readPart(Line& line);
    void readChord(const Line& line);
    void readSection(Line& line);
    void readStaff(const Line& line);

    Staves stavesOf(const std::string& section, const Line& line) const;
    int perform(const Staves& staves, int firstBar, std::map<std::string, Part>& parts) const;
    std::vector<int> keysOf(const Mark& mark, const std::vector<Mark>& harmony) const;
    double secondsAt(double bars) const;

    double tempo_ = 120;
    double beats_ = 4;
    double swing_ = 0.5;
    std::map<std::string, Part> parts_;
    std::map<std::string, std::vector<int>> chords_;
    std::map<std::string, Section> sections_;
    std::string currentSection_;
    const Line* play_ = nullptr;
};

} // namespace sound
