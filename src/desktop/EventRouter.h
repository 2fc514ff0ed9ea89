#pragma once

#include "engine/input/Events.h"

union SDL_Event;

namespace engine {
class Runtime;
}

namespace desktop {

class Window;

/// Tells the runtime what happens to the window: the mouse is a finger, Esc is the back key, and the game is
/// suspended while the window is minimised or without the focus.
class EventRouter {
public:
    EventRouter(const Window& window, engine::Runtime& runtime) : window_(window), runtime_(runtime) {}

    void route(const SDL_Event& event);
    bool isSuspended() const { return !focused_ || minimised_; }

private:
    void routeWindow(const SDL_Event& event);
    void routeKey(const SDL_Event& event);
    void mouse(engine::Touch::Phase phase, int x, int y);
    void finger(engine::Touch::Phase phase, const SDL_Event& event);
    /// `where` runs from 0 to 1 across the window.
    void touch(int id, engine::Touch::Phase phase, engine::Point where);

    const Window& window_;
    engine::Runtime& runtime_;
    bool focused_ = true;
    bool minimised_ = false;
};

} // namespace desktop
