#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brio {

/// The pieces between separators. One at either end gives no empty piece; two in a row give one between them.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

std::string lower(std::string_view text);
std::string upper(std::string_view text);

/// A finite decimal number, or a hexadecimal one after "0x", with nothing around it but blanks.
std::optional<double> toNumber(std::string_view text);
/// At most 14 digits, and no fraction for a whole number.
std::string toText(double number);

/// Lines of whole words, each followed by a blank. A line is closed, even an empty one, when the next word would
/// take it past `width` bytes. A line feed, or a backslash and an n, standing as a word breaks the line.
std::vector<std::string> wrapWords(std::string_view text, int width);

} // namespace brio
