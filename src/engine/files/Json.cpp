/*
 * Parses JSON, with failure given either as nothing or as an exception with a readable message.
 * Both ways count the nesting before the library sees the text.
 */
#include "engine/files/Json.h"

#include "engine/files/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr int deepest = 100;

// Counts open brackets outside strings and stops at the 101st level. Brackets that don't match are
// left for the parser to report.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= deepest; ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > deepest;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeeply(text))
        return std::nullopt;
    // With `false` the library doesn't throw but returns a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::make_optional(std::move(value));
}

Json parseJsonOrThrow(std::string_view text, std::string_view what) {
    if (nestsTooDeeply(text))
        throw std::runtime_error(fmt::format("{}: it nests more than {} deep", what, deepest));
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // Without the library's own "[json.exception.parse_error.101]".
        const std::string_view said = error.what();
        throw std::runtime_error(fmt::format("{}: {}", what, said.substr(said.find("] ") + 2)));
    }
}

Json readJson(const Files& files, std::string_view name) {
    const auto text = files.read(name);
    if (!text)
        throw std::runtime_error(fmt::format("{}: the file can't be read: {}", name, text.error.message()));
    return parseJsonOrThrow(*text, fmt::format("{}: the file isn't valid JSON", name));
}

} // namespace engine
