/*
 * Tests the settings against a table of rules once the override file has been laid over the
 * defaults. A rule looks at the resulting value, whichever of the two it came from, and the first
 * that fails throws. Without an override file the rules aren't applied.
 */
#include "desktop/SettingsRules.h"

#include "engine/files/Settings.h"

#include <algorithm>
#include <fmt/core.h>

namespace desktop {

namespace {

// `allowed` completes the words "must be" in the error, so it has to change together with `holds`.
struct Rule {
    std::string_view key;
    std::string_view allowed;
    bool (*holds)(std::string_view value);
};

template <std::size_t length>
bool isHexadecimal(std::string_view value) {
    return value.size() == length && std::ranges::all_of(value, [](char c) { return std::isxdigit(c) != 0; });
}

constexpr Rule rules[] = {
    {"store.keyText", "any text but an empty one", [](std::string_view value) { return !value.empty(); }},
    {"desktop.ads", "house or none", [](std::string_view value) { return value == "house" || value == "none"; }},
    {"rewards.timeEndpoint", "empty or an address such as https://host",
     [](std::string_view value) { return value.empty() || (value.starts_with("https://") && value.size() > 8); }},
    {"rewards.timeKey", "empty or 40 characters",
     [](std::string_view value) { return value.empty() || value.size() == 40; }},
    {"analytics.gameKey", "32 hexadecimal digits", isHexadecimal<32>},
    {"analytics.secretKey", "40 hexadecimal digits", isHexadecimal<40>},
};

} // namespace

void checkSettings(const engine::Files::Folders& folders, const std::filesystem::path& file) {
    engine::Settings settings{engine::Files(folders)};
    if (file.empty())
        return;
    settings.override(file);
    for (const Rule& rule : rules)
        if (const std::string& value = settings[rule.key]; !rule.holds(value))
            throw std::runtime_error(fmt::format("{}: the setting \"{}\" is \"{}\", and must be {}", file.native(),
                                                 rule.key, value, rule.allowed));
}

} // namespace desktop
