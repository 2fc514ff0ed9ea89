/*
 * Reads the paths from the command line, runs the build and prints its report. Errors gathered in
 * the report and an exception that ends the build both go to stderr and yield a failing exit code.
 */
#include "sound/Build.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    // On Linux this link leads to the running program itself, whatever the working folder.
    sound::BuildPaths paths{.tool = "/proc/self/exe"};
    CLI::App app("Renders the game's scores and recipes into music/ and sfx/.");
    app.add_option("sources", paths.sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("resources", paths.resources, "The resource folder to fill")->required();
    app.add_option("--stamps", paths.stamps, "Where to note what is up to date")->required();
    app.add_option("--sound-font", paths.soundFont, "A General MIDI sound font")->required()->check(CLI::ExistingFile);
    // Returns from main at once on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto report = sound::build(paths);
        for (const auto& error : report.errors)
            fmt::print(stderr, "{}\n", error);
        if (report.rendered > 0)
            fmt::print("Sounds rendered: {}\n", report.rendered);
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
