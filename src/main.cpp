/*
 * Starts the desktop game: `main` parses the options and turns an exception into a log line and a
 * failing exit code, while `play` builds everything the game needs and runs the main loop. The
 * objects in `play` are locals that depend on those above them, so they are destroyed in the
 * reverse order, also when an exception leaves the function.
 */
#include "desktop/Folders.h"
#include "desktop/MainLoop.h"
#include "desktop/OpenAlSpeaker.h"
#include "desktop/Options.h"
#include "desktop/SettingsRules.h"
#include "desktop/SystemClock.h"
#include "desktop/Window.h"
#include "desktop/gl/GlRenderer.h"
#include "desktop/services/DataLock.h"
#include "desktop/services/Services.h"
#include "engine/Runtime.h"
#include "game/App.h"

#include <csignal>
#include <fmt/core.h>

namespace {

void play(const desktop::Options& options, engine::Log& log) {
    // What would only fail later, behind the window, is refused before it opens.
    const engine::Files::Folders folders = desktop::findFolders(options.dataDir);
    desktop::makeDataFolder(folders.documents);
    const std::filesystem::path settingsFile = desktop::findSettings(options.settingsFile);
    desktop::checkSettings(folders, settingsFile);
    // Comes after the folder has been made, and before the runtime, so it is released only once
    // the app, the services and the runtime are gone.
    const desktop::DataLock lock(folders.documents);

    desktop::Window window(options.size, options.fullscreen);
    window.setIcon(folders.resource / "icon.png");
    desktop::GlRenderer renderer(window, log);
    const auto speaker = desktop::OpenAlSpeaker::open();
    const desktop::SystemClock clock;

    // The renderer, speaker and clock are declared above and therefore outlive it. The facts take
    // the size of the window that was opened, not the one asked for.
    engine::Runtime runtime({.renderer = renderer,
                             .speaker = *speaker,
                             .clock = clock,
                             .log = log,
                             .folders = folders,
                             .facts = desktop::factsOf(options.device, window.size()),
                             .settingsFile = settingsFile});
    desktop::Services services(runtime, {.startsPrograms = true, .usesPicturesFolder = options.dataDir.empty()});
    const game::App app(runtime, services.interfaces());
    desktop::runMainLoop(window, runtime);
}

} // namespace

int main(int argc, char** argv) {
    // A limit on the size of files must fail a save as a full disk does, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Lives outside the `try`, so that the handler can still write to it.
    engine::Log log;
    try {
        // Without options there is nothing to play, and the program still ends in success.
        if (const auto options = desktop::parseOptions({argv + 1, argv + argc}))
            play(*options, log);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.write(fmt::format("hustings-havoc: {}", error.what()));
        return EXIT_FAILURE;
    }
}
