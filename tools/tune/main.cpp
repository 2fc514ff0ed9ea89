/*
 * Measures simulated players and prints the results as Markdown tables, with a column for each
 * player and a row for each tutorial step or rank. The arguments fill a Request, and each table
 * named in it is printed in turn. Every cell gets a new trial from the same seed, which is then
 * played as many times as there are runs and summed up as text. Exceptions end up in main, which
 * prints them and returns failure.
 */
#include "game/constants.h"
#include "game/data/PlayData.h"
#include "tune/Trial.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <iostream>

namespace {

using namespace std::chrono_literals;

struct Request {
    int runs = 100;
    std::uint64_t seed = 1;
    int otherRanks = 1;
    std::vector<std::string> players{"novice", "average", "expert"};
    std::vector<std::string> tables{"Tutorial", "Tiny", "Small", "Medium", "Big", "Large"};
};

int percent(std::ptrdiff_t count, int runs) {
    // Rounds to the nearest whole: 2 of 3 gives 67. The number of runs must not be zero.
    return static_cast<int>(std::lround(100.0 * static_cast<double>(count) / runs));
}

template <class Member>
auto median(std::vector<tune::VisitResult> visits, Member member) {
    // Sorts its own copy, so the caller's visits keep their order. For an even count it takes the
    // upper of the middle two: of 100 visits, the one at index 50. There must be at least one
    // visit.
    std::ranges::sort(visits, {}, member);
    return visits[visits.size() / 2].*member;
}

std::string measureTutorial(tune::Trial& trial, int step, int runs) {
    int atOnce = 0;
    int withinThree = 0;
    for (int run = 0; run < runs; ++run) {
        const bool passed = trial.passesTutorial(step);
        atOnce += passed;
        // Further tries are played only after a failed one, and stop at the first success. A run
        // that fails and then passes counts here but not in atOnce.
        withinThree += passed || trial.passesTutorial(step) || trial.passesTutorial(step);
    }
    return fmt::format("{}%, {}%", percent(atOnce, runs), percent(withinThree, runs));
}

std::string measureVisits(tune::Trial& trial, const std::string& sizeClass, int rank, int runs) {
    std::vector<tune::VisitResult> visits;
    std::generate_n(std::back_inserter(visits), runs, [&] { return trial.visit(sizeClass, rank); });
    const int goal = trial.goal(sizeClass, rank);
    // Matching the goal isn't enough; the score must exceed it.
    const auto rankUps = std::ranges::count_if(visits, [&](const auto& visit) { return visit.score > goal; });
    // Dividing by 1s turns the length into a plain number of seconds.
    return fmt::format("{:.0f} s, {}, {}%", median(visits, &tune::VisitResult::length) / 1s,
                       median(visits, &tune::VisitResult::score), percent(rankUps, runs));
}

/// A row for each tutorial step, or for each rank that can be raised.
void printTable(const Request& request, const std::string& table) {
    const bool isTutorial = table == "Tutorial";
    // The rule starts with the cell for the row names, and the loop adds one for each player:
    // three players make four columns.
    fmt::print("| {} | {} |\n|---|", table, fmt::join(request.players, " | "));
    for (std::size_t column = 0; column < request.players.size(); ++column)
        fmt::print("---|");
    for (int row = 1; row <= (isTutorial ? game::tutorialSteps : game::TOTAL_LEVELS - 1); ++row) {
        fmt::print("\n| {} {} |", isTutorial ? "step" : "rank", row);
        for (const std::string& player : request.players) {
            // The runs of one cell share this trial, so they differ from each other although the
            // seed is fixed.
            tune::Trial trial(drive::skillNamed(player), request.seed, request.otherRanks);
            fmt::print(" {} |", isTutorial ? measureTutorial(trial, row, request.runs)
                                           : measureVisits(trial, table, row, request.runs));
        }
    }
    fmt::print("\n\n");
}

void run(const std::vector<std::string>& arguments) {
    Request request;
    CLI::App command("Measures how simulated players fare in Hustings Havoc. See docs/tuning.md.", "havoc-tune");
    // The check gets its own copy of the names, taken while the request still holds the defaults.
    // Parsing then replaces the list without changing what is allowed.
    command.add_option("tables", request.tables, "Tutorial, or size classes; all by default")
        ->check(CLI::IsMember(std::vector(request.tables)));
    // Players come as one argument split at commas. Otherwise the option would also swallow table
    // names after it, as in "--players novice,expert Tiny".
    command.add_option("--players", request.players, "novice, average, expert")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_option("--runs", request.runs, "Visits for each cell")->check(CLI::PositiveNumber);
    command.add_option("--other-ranks", request.otherRanks, "The rank of all other states")
        ->check(CLI::Range(1, game::TOTAL_LEVELS));
    command.add_option("--seed", request.seed, "The seed of all chance");
    // Nothing is measured when parseFlags returns false.
    if (desktop::parseFlags(command, arguments))
        for (const std::string& table : request.tables)
            printTable(request, table);
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program's name and copies the rest into strings.
        run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "havoc-tune: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
