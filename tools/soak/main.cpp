/*
 * Runs one kind of round, chosen by name on the command line. The arguments fill a Round, the
 * table leads to the function for it, and the tally is printed once that returns. A round fails by
 * throwing, which skips the tally and ends in a message and a failing exit code.
 */
#include "desktop/Options.h"
#include "soak/Round.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace soak;

void run(const std::vector<std::string>& arguments) {
    // Serves both as the list of allowed names and as the way to the functions, so `parts.at`
    // below always finds its entry.
    const std::map<std::string, void (*)(Round&)> parts{
        {"monkey", monkeyRound}, {"marathon", marathonRound},  {"kill", killRound},          {"saves", fuzzSaves},
        {"data", fuzzData},      {"skeletons", fuzzSkeletons}, {"particles", fuzzParticles}, {"maps", fuzzMaps}};
    std::string part;
    Round round;
    CLI::App command("One round of scripts/soak. See docs/soak.md.", "havoc-soak");
    command.add_option("part", part, "What to prove")->required()->check(CLI::IsMember(parts));
    command.add_option("size", round.size, "How many inputs, minutes, kills or files")->required();
    command.add_option("--seed", round.seed, "The seed of all chance")->option_text("N");
    command.add_option("--evidence", round.evidence, "Keeps the last damaged file")->option_text("FILE");
    // Having nothing to run still counts as success.
    if (!desktop::parseFlags(command, arguments))
        return;

    parts.at(part)(round);
    for (const auto& [what, count] : round.tally)
        fmt::print("{} {}\n", count, what);
}

} // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "havoc-soak: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
