/*
 * Drives the game on one thread: it sleeps until a step is due, routes the waiting SDL events,
 * takes as many steps as the pacer asks for, and draws once. While the router is suspended it
 * waits for events instead and takes no steps.
 */
#include "desktop/MainLoop.h"

#include "desktop/EventRouter.h"
#include "desktop/FramePacer.h"
#include "desktop/Window.h"
#include "engine/Runtime.h"

#include <SDL.h>
#include <thread>

namespace desktop {

namespace {

// A steady clock, so that setting the system's time neither stalls the game nor makes it race.
engine::Duration now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void show(Window& window, engine::Runtime& runtime) {
    runtime.log.protect("drawing", [&] { runtime.render(); });
    window.present();
}

/// Sleeps until the game is resumed or ended, and draws only when the window needs it.
void sitOutSuspension(Window& window, engine::Runtime& runtime, EventRouter& router) {
    show(window, runtime);
    SDL_Event event;
    while (router.isSuspended() && !runtime.exitRequested() && SDL_WaitEvent(&event)) {
        router.route(event);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            show(window, runtime);
    }
}

} // namespace

void runMainLoop(Window& window, engine::Runtime& runtime) {
    EventRouter router(window, runtime);
    runtime.send(engine::SystemEvent::start);
    FramePacer pacer(now());
    while (!runtime.exitRequested()) {
        std::this_thread::sleep_for(pacer.nextStep() - now());
        for (SDL_Event event; SDL_PollEvent(&event);)
            router.route(event);
        if (router.isSuspended()) {
            sitOutSuspension(window, runtime, router);
            // A new pacer counts from now, so the time spent suspended isn't made up with extra
            // steps.
            pacer = FramePacer(now());
            continue;
        }
        // A step may itself ask to exit, which drops the rest of the batch.
        for (int steps = pacer.takeSteps(now()); steps > 0 && !runtime.exitRequested(); --steps)
            runtime.step();
        show(window, runtime);
    }
    runtime.send(engine::SystemEvent::exit);
}

} // namespace desktop
