/*
 * Takes a script line apart from the front. `left_` never starts or ends with a blank, which lets
 * `peek` find a word by the next blank and `empty` mean the end of the line. It is a view, so the
 * line's text must outlive the object.
 */
#include "drive/Words.h"

#include <charconv>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace drive {

namespace {

constexpr std::string_view blanks = " \t\r";

// For a text of blanks alone, the first call leaves nothing and `npos + 1` wraps to 0, so the
// result is empty.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// A "#" inside a word or before a digit, as in "Mission #1", starts no comment.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = line.find('#'); i != line.npos; i = line.find('#', i + 1)) {
        const bool beforeDigit = i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9';
        // `wait 5 # pause` is cut at the "#", while `Mission #1` and `a#b` stay whole. A "#" at
        // the very start always counts, even before a digit, which is why the constructor trims
        // the line first.
        if (i == 0 || (blanks.find(line[i - 1]) != blanks.npos && !beforeDigit))
            return line.substr(0, i);
    }
    return line;
}

// The whole word must be a number, so `12px` is none. The bound also turns away infinity and NaN,
// and keeps the value within an `int`.
std::optional<double> numberIn(std::string_view word) {
    constexpr double largest = 1e9;
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool whole = error == std::errc() && end == word.data() + word.size();
    return whole && std::abs(value) <= largest ? std::optional(value) : std::nullopt;
}

} // namespace

Words::Words(std::string_view line) : left_(trimmed(withoutComment(trimmed(line)))) {}

std::string_view Words::peek() const {
    return left_.substr(0, left_.find_first_of(blanks));
}

bool Words::startsWithNumber() const {
    return numberIn(peek()).has_value();
}

bool Words::skip(std::string_view wanted) {
    if (peek() != wanted)
        return false;
    word();
    return true;
}

std::string Words::word() {
    if (empty())
        throw std::runtime_error("the line ends too soon");
    const std::string_view taken = peek();
    left_ = trimmed(left_.substr(taken.size()));
    return std::string(taken);
}

double Words::number() {
    const std::string text = word();
    if (const auto value = numberIn(text))
        return *value;
    throw std::runtime_error(fmt::format("\"{}\" isn't a number", text));
}

// Braces evaluate from left to right, so the first number is x.
engine::Point Words::point() {
    return {number(), number()};
}

engine::Duration Words::time() {
    return engine::Duration(number());
}

std::string Words::rest() {
    // With nothing left, `word` is called only for its exception.
    return empty() ? word() : std::string(std::exchange(left_, {}));
}

engine::Json Words::json() {
    const std::string text = rest();
    if (auto value = engine::parseJson(text))
        return std::move(*value);
    throw std::runtime_error(fmt::format("{} isn't JSON", text));
}

} // namespace drive
