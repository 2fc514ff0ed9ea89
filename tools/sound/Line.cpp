/*
 * Cuts a source line into words, options and bars, and later hands out its options one at a time.
 * Everything is kept as text, and numbers are checked only when a reader asks for them with a
 * range. Errors are thrown with the place that the constructor stored first.
 */
#include "sound/Line.h"

#include <charconv>

namespace sound {
namespace {

constexpr std::string_view blanks = " \t\r";

/// A `#` inside a word is a sharp, not a comment.
std::string_view withoutComment(std::string_view text) {
    // Only a space before the `#` starts a comment, so "C#4" survives. Without one, `find` gives
    // `npos` and the whole text is kept.
    return text.starts_with('#') ? "" : text.substr(0, text.find(" #"));
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // After the last piece `to` is `npos`; the next search then finds nothing and ends the loop.
    for (auto from = text.find_first_not_of(separators); from != text.npos;) {
        const auto to = text.find_first_of(separators, from);
        pieces.emplace_back(text.substr(from, to - from));
        from = text.find_first_not_of(separators, to);
    }
    return pieces;
}

Line::Line(std::string_view file, int number, std::string_view text) : place_(fmt::format("{}:{}: ", file, number)) {
    text = withoutComment(text);
    // Without a bar this is the text's size, which makes the bar part empty instead of out of
    // range.
    const auto firstBar = std::min(text.find('|'), text.size());
    for (const auto& word : split(text.substr(0, firstBar), blanks)) {
        const auto equals = word.find('=');
        if (equals == word.npos)
            words_.push_back(word);
        else if (!options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
            fail("'{}' is given twice", word.substr(0, equals));
    }
    // Blank bars vanish and spacing is evened out: "|C4   D4 | |" leaves the single bar "C4 D4".
    for (const auto& bar : split(text.substr(firstBar), "|"))
        if (const auto steps = split(bar, blanks); !steps.empty())
            bars_.push_back(fmt::format("{}", fmt::join(steps, " ")));
}

const std::string& Line::word(std::size_t index) const {
    if (index >= words_.size())
        fail("a word is missing");
    return words_[index];
}

double Line::number(std::string_view text, double min, double max) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "3s" fails. The range test is negated so that NaN fails
    // too.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max))
        fail("'{}' is not a number from {} to {}", text, min, max);
    return value;
}

std::optional<std::string> Line::take(const std::string& name) {
    // Extracting removes the option, so a second take finds nothing.
    const auto option = options_.extract(name);
    return option ? std::optional(option.mapped()) : std::nullopt;
}

void Line::rejectUntakenOptions() const {
    if (!options_.empty())
        fail("unknown option '{}'", options_.begin()->first);
}

} // namespace sound
