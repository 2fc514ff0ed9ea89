/*
 * Feeds hand-made SDL events to the router and checks which touches, system events and keys the
 * runtime passes on. No real input or visible window is needed, as SDL runs with its offscreen
 * driver. `route()` steps the runtime after each event, so listeners have been called by the time
 * a test looks at what they collected.
 */
#include "desktop/EventRouter.h"
#include "desktop/Window.h"
#include "support/TestRuntime.h"

#include <SDL.h>
#include <gmock/gmock.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using namespace engine;
using testing::ElementsAre;

struct WindowEvents : testing::Test, support::TestRuntime {
    // SDL reads the variable when its video part starts, so it must be set before the first
    // fixture opens a window.
    static void SetUpTestSuite() { SDL_setenv("SDL_VIDEODRIVER", "offscreen", true); }

    void route(const SDL_Event& event) {
        router.route(event);
        step();
    }
    void click(int x, int y) {
        route(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
        route({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    /// The graphics driver keeps some memory for good when it first starts, which would count as leaked.
    static desktop::Window openWindow(Size size) {
#ifdef __SANITIZE_ADDRESS__
        // Stays in force until the function returns, and so covers the opening of the window in
        // the return statement.
        const __lsan::ScopedDisabler driversOwn;
#endif
        return {size, false};
    }

    /// Half the size of the screen, with 100 points of bar on either side.
    desktop::Window window = openWindow(Size(575, 667));
    desktop::EventRouter router{window, runtime};
};

TEST_F(WindowEvents, TheMouseIsAFingerInContentUnitsButNotOnTheBars) {
    std::vector<Touch> touches;
    runtime.input.anyTouch.connect(scope, [&](const Touch& event) { touches.push_back(event); });
    // The content starts at x = 100, so this click is on the bar and adds no touches. The next is
    // 10 points inside, and with the middle of the point and two units per point it lands at (10.5
    // * 2, 300.5 * 2) = (21, 601).
    click(99, 300);
    click(110, 300);
    ASSERT_EQ(touches.size(), 2);
    EXPECT_NEAR((touches[0].position - Point(21, 601)).length(), 0, 0.01);
    EXPECT_EQ(touches[1].phase, Touch::Phase::ended);
}

TEST_F(WindowEvents, MinimisingAndLosingTheFocusAreOneSuspension) {
    std::vector<SystemEvent> events;
    runtime.system.connect(scope, [&](SystemEvent event) { events.push_back(event); });
    // Losing the focus while already minimised must not suspend again, and the first gain of focus
    // must not resume what never stopped.
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST,
                               SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        route({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    EXPECT_THAT(events, ElementsAre(SystemEvent::suspend, SystemEvent::resume));
}

TEST_F(WindowEvents, AHeldEscapeIsOneBackKey) {
    int presses = 0;
    runtime.input.systemKey.connect(scope, [&](const KeyEvent& event) { presses += event.key == KeyEvent::Key::back; });
    for (const Uint8 repeat : {0, 1, 1})
        route({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(presses, 1);
}

} // namespace
