/*
 * Turns the command line into `Options` by way of CLI11. Each flag with a value hands its text to
 * a callback, which checks it and writes into the caller's `Options`, so these must outlive the
 * parse. A bad value throws a validation error that passes through `parseFlags` to its caller,
 * while a request for help or the version ends there in false.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace desktop {

namespace {

engine::Size parseSize(const std::string& text) {
    constexpr int smallest = 100;
    constexpr int largest = 8192;
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    // The whole text has to be used up: 450x800 passes, 450x800px has letters left over, and 450x
    // has no height to read. A number too large for an int fails the read as well.
    if (!(words >> width >> cross >> height) || !words.eof() || cross != 'x' || std::min(width, height) < smallest ||
        std::max(width, height) > largest)
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" isn't a size such as 450x800, each from {} to {}", text, smallest, largest));
    return engine::Size(width, height);
}

Device parseDevice(const std::string& name) {
    const std::map<std::string, Device> devices{{"android", Device::android},
                                                {"ios", Device::ios},
                                                {"amazon", Device::amazon},
                                                {"simulator", Device::simulator}};
    // Names match exactly, so "Android" is refused.
    if (!devices.contains(name))
        throw CLI::ValidationError("--device", fmt::format("\"{}\" isn't android, ios, amazon or simulator", name));
    return devices.at(name);
}

std::filesystem::path parsePath(const std::string& flag, const std::string& text) {
    // In `Options` an empty path means that the flag wasn't given, so an empty text can't be let
    // through.
    if (text.empty())
        throw CLI::ValidationError(flag, "the path is empty");
    // Made absolute at once, so that a later change of the current folder can't alter its meaning.
    return std::filesystem::absolute(text);
}

} // namespace

void addCommonFlags(CLI::App& command, Options& options) {
    // These values arrive as plain text, so that the parsers above decide what is valid and word
    // the errors.
    const auto add = [&](const char* flag, const char* value, const char* help, auto take) {
        command.add_option_function<std::string>(flag, take, help)->option_text(value);
    };
    add("--size", "WxH", "The size of the window", [&](const auto& text) { options.size = parseSize(text); });
    add("--data-dir", "DIR", "The folder that progress is kept in",
        [&](const auto& text) { options.dataDir = parsePath("--data-dir", text); });
    add("--settings", "FILE", "A JSON file that overrides some of the settings",
        [&](const auto& text) { options.settingsFile = parsePath("--settings", text); });
    add("--device", "NAME", "What the game takes itself to run on: android (the default), ios, amazon or simulator",
        [&](const auto& name) { options.device = parseDevice(name); });
}

bool parseFlags(CLI::App& command, std::vector<std::string> arguments) {
    // CLI11 takes them from the back.
    std::ranges::reverse(arguments);
    try {
        command.parse(arguments);
        return true;
    } catch (const CLI::Success& request) {
        // CLI11 reports a request for help or the version by throwing, and `exit` is what prints
        // the answer.
        command.exit(request);
        return false;
    }
}

std::optional<Options> parseOptions(std::vector<std::string> arguments) {
    Options options;
    CLI::App command("Hustings Havoc: win the election, and mind your head.", "hustings-havoc");
    command.set_version_flag("--version", "Hustings Havoc " HAVOC_VERSION);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    addCommonFlags(command, options);
    return parseFlags(command, std::move(arguments)) ? std::optional(options) : std::nullopt;
}

} // namespace desktop
