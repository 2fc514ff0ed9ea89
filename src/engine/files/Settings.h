#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Files;

/// Keys, addresses, identifiers and font files: texts by name, with their defaults in the resource "settings.json".
class Settings {
public:
    /// Throws when the defaults can't be read.
    explicit Settings(const Files& files);

    /// Replaces the keys that a file of the same form holds. Throws one clear line, and changes nothing, when the
    /// file can't be read or holds an unknown key.
    void override(const std::filesystem::path& file);
    /// Throws for an unknown key.
    void override(std::string_view key, std::string value);

    /// Throws for an unknown key.
    const std::string& operator[](std::string_view key) const;
    /// Every key that starts with `prefix`, without it.
    std::map<std::string, std::string> section(std::string_view prefix) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
