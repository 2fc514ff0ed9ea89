/*
 * Splits, converts and wraps text, with no state between calls. wrapWords takes its words from
 * split, so two blanks in a row give it an empty word.
 */
#include "brio/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace brio {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at 0 each time, and the loop below would never advance.
    if (separator.empty())
        throw std::invalid_argument("A separator can't be empty");
    if (text.starts_with(separator))
        text.remove_prefix(separator.size());
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == text.npos ? text.size() : end + separator.size());
    }
    return pieces;
}

std::string lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(text, result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(text, result.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

std::optional<double> toNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r";
    // For blanks alone, min stops at the size here and npos + 1 wraps to 0 in the next step. The
    // text is then empty and fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    // from_chars takes neither a plus sign nor "0x", so both are cut off first: "-0x1F" is read as
    // 1F, which is 31, and negated at the end.
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative || text.starts_with('+') ? 1 : 0);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(hexadecimal ? 2 : 0);

    double value = 0;
    const char* end = text.data() + text.size();
    const auto read =
        std::from_chars(text.data(), end, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // from_chars would accept the second minus of "--5". "12px" stops short of the end, and "inf"
    // parses but isn't finite.
    if (text.starts_with('-') || read.ec != std::errc() || read.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::string toText(double number) {
    return fmt::format("{:.14g}", number);
}

std::vector<std::string> wrapWords(std::string_view text, int width) {
    std::vector<std::string> lines(1);
    for (const std::string& word : split(text)) {
        const bool isBreak = word == "\n" || word == "\\n";
        // At a width of 8, "one two three" gives "one two " and "three ". The blank after the new
        // word isn't counted.
        if (isBreak || std::ssize(lines.back()) + std::ssize(word) > width)
            lines.emplace_back();
        if (!isBreak)
            lines.back() += word + ' ';
    }
    return lines;
}

} // namespace brio
