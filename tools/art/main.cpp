/*
 * Reads the command line and hands over to the functions that build the art or draw pictures of
 * it. `Commands` sets up one subcommand for each task and binds the options to its own fields.
 * CLI11 fills the fields while it parses and then runs the callback of the command that was given,
 * so the work is done inside `app.parse`. What the work throws therefore arrives at the handlers
 * in `main`.
 */
#include "art/Build.h"
#include "art/FilmStrip.h"
#include "art/Review.h"
#include "engine/skeleton/SkeletonValues.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace art;

// An empty result means success to CLI11. Since the options take this with `transform` and not
// `check`, the path written back replaces the argument, and the command sees an absolute one
// without links or a trailing slash.
const CLI::Validator existingPath(
    [](std::string& path) {
        if (!std::filesystem::exists(path))
            return path + " doesn't exist";
        path = std::filesystem::canonical(path);
        return std::string();
    },
    "PATH");

/// Adds a command that writes one picture.
template <class Draw>
CLI::App& addPicture(CLI::App& app, const char* name, const char* about, Color& backdrop, Draw draw) {
    CLI::App& command = *app.add_subcommand(name, about);
    const CLI::Option* output = command.add_option("-o,--output", "The PNG file to write")->required();
    command.add_option_function<std::string>(
        "--backdrop", [&backdrop](const std::string& hex) { backdrop = engine::skeletonValues::color(hex); },
        "The colour behind it, as rrggbb or rrggbbaa");
    // `draw` runs after the options are read, so it sees their final values. `output` points to an
    // option that the app owns, and stays valid as long as the app does.
    command.callback([output, draw] { writeFile(output->as<std::string>(), draw().png()); });
    return command;
}

// Options and callbacks hold references to the fields and to `this`, so the object has to stay
// where it is until parsing is over.
class Commands {
public:
    explicit Commands(CLI::App& app) {
        addBuild(app);
        addPreview(app);
        addContact(app);
        addFilm(app);
        addReview(app);
    }

private:
    void addBuild(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("build", "Brings the art in a resource folder up to date");
        command.add_option("sources", folders_.sources)->required()->transform(existingPath);
        command.add_option("resources", folders_.resources)->required();
        command.add_option("--stamps", folders_.stamps, "The file that remembers what is made")->required();
        command.callback([this] {
            // The program is its own version number: any change to it makes everything again.
            const BuildResult result = build(folders_, readFile("/proc/self/exe"));
            // All errors are printed before the command fails. The exception without arguments
            // gives exit code 1 and adds no message of its own.
            for (const std::string& error : result.errors)
                fmt::print(stderr, "{}\n", error);
            if (!result.errors.empty())
                throw CLI::RuntimeError();
        });
    }

    void addPreview(CLI::App& app) {
        CLI::App& command = addPicture(app, "preview", "Draws one SVG file", backdrop_,
                                       [this] { return preview(drawing_, scale_, backdrop_); });
        command.add_option("drawing", drawing_)->required()->transform(existingPath);
        command.add_option("--scale", scale_)->check(CLI::Range(0.01, 16.0));
    }

    void addContact(CLI::App& app) {
        CLI::App& command = addPicture(app, "contact", "Draws SVG and PNG files and folders side by side",
                                       contact_.backdrop, [this] { return contactSheet(pictures_, contact_); });
        command.add_option("sources", pictures_)->required()->transform(existingPath);
        command.add_option("--cell", contact_.cell, "The longest side of a picture")->check(CLI::PositiveNumber);
        command.add_option("--width", contact_.width, "The width of the page");
        command.add_flag("--parts", contact_.parts, "Takes figures apart");
    }

    void addFilm(CLI::App& app) {
        CLI::App& command = addPicture(app, "film", "Draws a skeleton's animations frame by frame", film_.backdrop,
                                       [this] { return filmStrip(film_); });
        command.add_option("skeletons", film_.skeletons, "Back to front")->required()->transform(existingPath);
        command.add_option("-s,--skins", film_.skins, "Skins of the first skeleton")->delimiter(',');
        command.add_option("-a,--animations", film_.animations, "a+b plays a on the first and b on the second")
            ->delimiter(',');
        command.add_option("-n,--frames", film_.frames, "Frames in a row")->check(CLI::Range(1, 120));
        command.add_option("--cell", film_.cell, "The longest side of a frame")->check(CLI::PositiveNumber);
        // The comma lets one argument hold both numbers, as in "--offset 40,-10", which sets the
        // offset to {40, -10}. Without the option the callback doesn't run, and the default in
        // `film_` stays.
        command
            .add_option_function<std::array<float, 2>>(
                "--offset",
                [this](const auto& at) {
                    film_.offset = {at[0], at[1]};
                },
                "x,y of the skeletons after the first")
            ->delimiter(',');
        // The array type makes CLI11 ask for exactly four numbers, in the order of the help text:
        // "--view 0,10,200,110" has its left edge at 0 and its bottom at 110.
        command
            .add_option_function<std::array<float, 4>>(
                "--view",
                [this](const auto& edges) {
                    film_.view = {edges[0], edges[1], edges[2], edges[3]};
                },
                "left,top,right,bottom of what a frame shows")
            ->delimiter(',');
    }

    void addReview(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("review", "Draws contact sheets and film strips of everything");
        command.add_option("sources", folders_.sources)->required()->transform(existingPath);
        command.add_option("destination", destination_)->required();
        command.callback([this] {
            fmt::print("{} pictures in {}\n", writeReview(folders_.sources, destination_), destination_.string());
        });
    }

    // Shared by `build` and `review`, which don't meet here because `main` lets a single command
    // through.
    BuildFolders folders_;
    Path destination_;
    Path drawing_;
    float scale_ = 1;
    // For `preview` alone; the other pictures keep theirs in their options.
    Color backdrop_ = defaultBackdrop;
    std::vector<Path> pictures_;
    ContactOptions contact_;
    FilmOptions film_;
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Packs the art of Hustings Havoc, and draws it for a look. See docs/art.md.", "havoc-art");
    app.require_subcommand(1);
    Commands commands(app);
    // CLI::Error is a std::exception too, so it has to be caught first. A request for help arrives
    // there as well, and `exit` prints the text and returns 0.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Error& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
