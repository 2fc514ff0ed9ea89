/*
 * Runs a script against a game session and turns the outcome into an exit code. The command line
 * is parsed twice: once to learn which script to read, and again with the flags from the script's
 * first line put before the arguments. Only then is the session built from the options. An
 * unreadable script and a logged fault both become exceptions that main prints.
 */
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Sights.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

std::string readScript(const std::string& name) {
    if (name == "-")
        return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto text = engine::readFile(name))
        return std::move(*text);
    throw std::runtime_error(name + " can't be read");
}

/// The words of a first line such as "# flags: --device ios".
std::vector<std::string> flagsIn(const std::string& script) {
    constexpr std::string_view mark = "# flags:";
    if (!script.starts_with(mark))
        return {};
    // Without a line break, find gives npos, and the count stays so large that substr runs to the
    // script's end.
    std::istringstream words(script.substr(mark.size(), script.find('\n') - mark.size()));
    return {std::istream_iterator<std::string>(words), {}};
}

/// Each scene and popup with the lines that reach it, so that scripts can look at them all.
void printSights() {
    for (drive::Sight sight : drive::sights()) {
        std::ranges::replace(sight.way, '\n', ' ');
        std::cout << sight.name << '\t' << sight.way << "; " << sight.entrance << '\n';
    }
    // The flag is triggered while parsing, so this leaves before the required script can be
    // missed.
    throw CLI::Success();
}

void run(const std::vector<std::string>& arguments) {
    drive::SessionOptions options;
    std::string name;
    CLI::App command("Plays Hustings Havoc from a script, without a window. See docs/drive.md.", "havoc-drive");
    command.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    command.add_option("script", name, "The script, or - for standard input")->required();
    command.add_option("--seed", options.seed, "The seed of all chance")->option_text("N");
    command.add_flag_callback("--sights", printSights, "Lists every screen: its name, a tab and the lines to it")
        ->trigger_on_parse();
    desktop::addCommonFlags(command, options.host);
    if (!desktop::parseFlags(command, arguments))
        return;

    const std::string script = readScript(name);
    std::vector<std::string> flags = flagsIn(script);
    // The last value of a repeated option counts, so the caller's arguments go behind: `--seed 5`
    // in the script and `--seed 7` on the command line give 7.
    flags.insert(flags.end(), arguments.begin(), arguments.end());
    desktop::parseFlags(command, flags);

    drive::Session session(options);
    drive::runScript(session, script, std::cout);
    // Comes before the count so that faults on the way out count too.
    session.exit();
    if (session.log.faults() > 0)
        throw std::runtime_error("the game reported a fault, which is in the log");
}

} // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "havoc-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
