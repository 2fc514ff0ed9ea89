/*
 * Writes diagnostic text, lists and tables to the engine's log. Each call asks style() again, so
 * installing a font lister changes the output from then on.
 */
#include "brio/Print.h"

#include "brio/Platform.h"

#include <fmt/format.h>

namespace brio {

// A labelled style implies that listFonts_ is set, so operator() can call it without a test of its
// own.
Print::Style Print::style() const {
    if (!listFonts_ || platform_.android || platform_.ios)
        return Style::plain;
    return platform_.simulator ? Style::labelled : Style::silent;
}

// In the labelled style the text "fonts" is a command: it lists the fonts instead of being logged.
void Print::operator()(std::string_view text) const {
    if (style() == Style::plain)
        log_.write(text);
    else if (style() == Style::labelled && text == "fonts")
        listFonts_();
    else if (style() == Style::labelled)
        log_.write(fmt::format("\nOutput string :: \t{}", text));
}

void Print::operator()(std::initializer_list<std::string_view> values) const {
    if (style() != Style::silent)
        log_.write(
            fmt::format("{}{}", style() == Style::labelled ? "\nOutput mutiple: \t" : "", fmt::join(values, "\t")));
}

void Print::table(const std::map<std::string, std::string>& entries) const {
    if (style() == Style::silent)
        return;
    if (style() == Style::labelled)
        log_.write("\nOutput Table Data:\n");
    for (const auto& [key, value] : entries)
        log_.write(fmt::format("\tKey: {}\tValue: {}", key, value));
}

} // namespace brio
