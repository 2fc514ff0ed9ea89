/*
 * Lays out messages as rows behind a `#`, or centred in a box of them. Each message is broken into
 * rows and built up as one string, so it reaches the log in a single write. Whether it is written
 * at all is decided last, in `write`, which all output passes through.
 */
#include "brio/Console.h"

#include "brio/Constants.h"
#include "brio/Platform.h"
#include "brio/strings.h"
#include "engine/Log.h"

#include <fmt/core.h>

namespace brio {

namespace {

constexpr int textWidth = 55;
constexpr int boxWidth = 59;

std::vector<std::string> rows(std::string_view text) {
    return std::ssize(text) <= textWidth ? std::vector{std::string(text)} : wrapWords(text, textWidth);
}

/// Half of what `text` leaves of `width`, rounded up.
std::size_t leftMargin(std::string_view text, int width) {
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(width - std::ssize(text) + 1, 0) / 2);
}

} // namespace

void Console::log(std::string_view text) const {
    std::string output;
    for (const std::string& row : rows(text))
        output += "\n\t# " + row;
    write(output);
}

void Console::banner(std::string_view text) const {
    box("######################### Message #########################", text);
}

void Console::banner(std::string_view title, std::string_view text) const {
    // For a title of 5 letters, 27 `#`, two spaces and the title make 34 characters, and the next
    // line adds 25 `#` to reach 59.
    const std::string start = fmt::format("{} {} ", std::string(leftMargin(title, boxWidth - 1), '#'), title);
    box(fmt::format("{:#<{}}", start, boxWidth), text);
}

void Console::box(const std::string& header, std::string_view text) const {
    const auto framed = [](const std::string& row) {
        // Two characters of frame on either side bring 55 to the box's 59.
        return fmt::format("\n\t# {:<{}} #", std::string(leftMargin(row, textWidth), ' ') + row, textWidth);
    };
    std::string output = "\n\n\t" + header + framed("");
    for (const std::string& row : rows(text))
        output += framed(row);
    write(output + framed("") + "\n\t" + std::string(boxWidth, '#'));
}

void Console::write(const std::string& output) const {
    // A `VERBOSE` that is missing or isn't a bool counts as true.
    const bool* verbose = constants_.find<bool>("VERBOSE");
    if (platform_.simulator && (!verbose || *verbose))
        log_.write(output);
}

} // namespace brio
