/*
 * Turns the bars written on a line into marks, timed in bars. Each bar is cut into equal steps and
 * each step into equal pieces; a piece then adds a mark, lengthens the last one or ends it. The
 * sounding flag and the previous bar carry over from bar to bar and from call to call, so a note
 * can be held across a bar line. At least one bar must be appended before the marks are asked to
 * fill a section, since the bar count is the divisor there.
 */
#include "sound/Staff.h"

#include <bit>

namespace sound {
namespace {

/// Catches the commonest slip, a step too many or too few.
bool dividesABar(std::size_t steps) {
    // Accepts a power of two, or three times one: 8 and 12 pass, while 9 leaves 3 and 10 stays 10,
    // so both fail. Zero fails too, which keeps appendBar from dividing by it.
    return std::has_single_bit(steps % 3 == 0 ? steps / 3 : steps);
}

/// Drum strokes are a character each, and mean the same as these steps.
std::vector<std::string> strokeSteps(const Line& line, std::string_view bar) {
    std::vector<std::string> steps;
    for (const char stroke : bar) {
        switch (stroke) {
        case 'x':
            steps.emplace_back("x");
            break;
        case 'X':
            steps.emplace_back("x!");
            break;
        case 'o':
            steps.emplace_back("x?");
            break;
        case '.':
            steps.emplace_back(".");
            break;
        case ' ':
            break;
        default:
            line.fail("'{}' is not a drum stroke", stroke);
        }
    }
    return steps;
}

/// Takes the signs off the end of a step.
Touch takeTouch(std::string_view& step) {
    Touch touch;
    // Signs are read from the end inwards, in any order, up to the first other character. With
    // both loudness signs the one nearer the name wins: "c!?" sets 58 first and then 110.
    for (; !step.empty(); step.remove_suffix(1)) {
        switch (step.back()) {
        case '!':
            touch.velocity = 110;
            break;
        case '?':
            touch.velocity = 58;
            break;
        case '\'':
            touch.staccato = true;
            break;
        case '/':
            touch.scoop = true;
            break;
        case '\\':
            touch.fall = true;
            break;
        default:
            return touch;
        }
    }
    return touch;
}

} // namespace

void Staff::append(const Line& line, Notation notation) {
    line_ = &line;
    for (const auto& bar : line.bars()) {
        // A repeat leaves previousBar_ alone, so several '%' in a row all repeat the same written
        // bar.
        if (bar != "%")
            previousBar_ = bar;
        else if (previousBar_.empty())
            line.fail("there is no bar to repeat");
        appendBar(previousBar_, notation);
        ++barCount_;
    }
}

void Staff::appendBar(const std::string& bar, Notation notation) {
    const auto steps = notation == Notation::strokes ? strokeSteps(*line_, bar) : split(bar, " ");
    if (!dividesABar(steps.size()))
        line_->fail("{} steps don't make a bar: | {} |", steps.size(), bar);
    const double stepLength = 1.0 / static_cast<double>(steps.size());
    // The count is raised only after this bar is done, so it is still the bar's own index, from 0.
    double start = barCount_;
    for (const auto& step : steps) {
        const auto pieces = split(step, ",");
        if (pieces.empty())
            line_->fail("'{}' is not a step", step);
        // In a bar of four steps, "c,e" gives each of its two pieces an eighth of a bar.
        const double length = stepLength / static_cast<double>(pieces.size());
        for (const auto& piece : pieces) {
            appendStep(piece, start, length);
            start += length;
        }
    }
}

void Staff::appendStep(std::string_view step, double start, double length) {
    if (step == ".") {
        sounding_ = false;
    } else if (step == "-") {
        // The flag is set only after a mark is pushed, so a note to hold means that marks_ isn't
        // empty.
        if (!sounding_)
            line_->fail("there is no note for '-' to hold");
        marks_.back().length += length;
    } else {
        const Touch touch = takeTouch(step);
        // takeTouch has shortened the step by now, so the name is stored without its signs.
        marks_.push_back({start, length, std::string(step), touch, line_});
        sounding_ = true;
    }
}

std::vector<Mark> Staff::filling(int bars) const {
    if (bars % barCount_ != 0)
        line_->fail("{} bars don't fill a section of {}", barCount_, bars);
    std::vector<Mark> marks;
    // A staff of 2 bars filling 4 is copied at offsets 0 and 2. The stored marks stay unshifted
    // for the next call.
    for (int offset = 0; offset < bars; offset += barCount_) {
        for (Mark mark : marks_) {
            mark.start += offset;
            marks.push_back(std::move(mark));
        }
    }
    return marks;
}

} // namespace sound
