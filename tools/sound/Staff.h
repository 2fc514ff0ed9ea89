#pragma once

#include "sound/Line.h"
#include "sound/Sound.h"

namespace sound {

/// Something written on a staff: a note, a chord or a drum stroke. Times are in bars.
struct Mark {
    double start = 0;
    double length = 0;
    std::string name;
    Touch touch;
    const Line* line = nullptr;
};

/// The bars of one part, one drum or the harmony, through one section. A bar is shared equally among its steps.
class Staff {
public:
    enum class Notation { notes, strokes };

    /// Appends the line's bars. The line must outlive the staff.
    void append(const Line& line, Notation notation);

    int barCount() const { return barCount_; }

    /// The marks, repeated to fill that many bars. Fails unless they go in a whole number of times.
    std::vector<Mark> filling(int bars) const;

private:
    void appendBar(const std::string& bar, Notation notation);
    void appendStep(std::string_view step, double start, double length);

    std::vector<Mark> marks_;
    std::string previousBar_;
    const Line* line_ = nullptr;
    int barCount_ = 0;
    bool sounding_ = false;
};

} // namespace sound
