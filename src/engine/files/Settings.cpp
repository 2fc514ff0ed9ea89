/*
 * Keeps the settings as one flat map of texts, filled from the JSON defaults at construction.
 * Those defaults fix the set of keys, since both overrides reject a key that the map lacks. An
 * override file passes the same check as the defaults: an object whose values are all strings.
 */
#include "engine/files/Settings.h"

#include "engine/files/Files.h"
#include "engine/files/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::map<std::string, std::string, std::less<>> textsOf(const Json& json, std::string_view file) {
    if (!json.is_object())
        throw std::runtime_error(fmt::format("{}: the settings aren't a JSON object", file));
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            throw std::runtime_error(fmt::format("{}: the setting \"{}\" isn't a text", file, key));
        texts[key] = value;
    }
    return texts;
}

} // namespace

Settings::Settings(const Files& files) : values_(textsOf(readJson(files, "settings.json"), "settings.json")) {}

void Settings::override(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text)
        throw std::runtime_error(
            fmt::format("{}: the settings can't be read: {}", file.native(), text.error.message()));
    auto changed =
        textsOf(parseJsonOrThrow(*text, fmt::format("{}: the settings aren't JSON", file.native())), file.native());
    // Every key is checked before `values_` is touched, so one unknown key leaves all settings as
    // they were.
    for (const auto& [key, value] : changed)
        if (!values_.contains(key))
            throw std::runtime_error(fmt::format("{}: there is no setting \"{}\"", file.native(), key));
    // `merge` moves over only the keys that `changed` lacks, so the file wins: {a: 1, b: 2}
    // overridden by {b: 3} gives {a: 1, b: 3}.
    changed.merge(values_);
    values_ = std::move(changed);
}

void Settings::override(std::string_view key, std::string value) {
    (*this)[key];
    // The lookup above throws for an unknown key, so `find` can't return the end here.
    values_.find(key)->second = std::move(value);
}

const std::string& Settings::operator[](std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        throw std::runtime_error(fmt::format("There is no setting \"{}\"", key));
    return found->second;
}

std::map<std::string, std::string> Settings::section(std::string_view prefix) const {
    std::map<std::string, std::string> found;
    // With the prefix "font.", the key "font.title" comes back as "title".
    for (const auto& [key, value] : values_)
        if (key.starts_with(prefix))
            found[key.substr(prefix.size())] = value;
    return found;
}

} // namespace engine
