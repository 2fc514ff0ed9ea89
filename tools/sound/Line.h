#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sound {

/// A mistake in a score or a recipe. The message starts with "file:line: ".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The pieces of `text` between separators, leaving out empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// One line of a source: plain words, `name=value` options, and bars after the first `|`.
class Line {
public:
    Line(std::string_view file, int number, std::string_view text);

    const std::vector<std::string>& words() const { return words_; }
    const std::vector<std::string>& bars() const { return bars_; }

    /// These fail on anything missing, malformed or out of range.
    const std::string& word(std::size_t index) const;
    double number(std::string_view text, double min, double max) const;

    /// Takes an option off the line.
    std::optional<std::string> take(const std::string& name);
    /// Takes a numeric option into `value`, which stays as it is when the line has no such option.
    template <typename Number>
    void take(const std::string& name, Number& value, double min, double max) {
        if (const auto text = take(name))
            value = static_cast<Number>(number(*text, min, max));
    }
    void rejectUntakenOptions() const;

    template <typename... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) const {
        throw SourceError(place_ + fmt::format(message, std::forward<Args>(args)...));
    }

private:
    std::string place_;
    std::vector<std::string> words_;
    std::vector<std::string> bars_;
    std::map<std::string, std::string> options_;
};

} // namespace sound
