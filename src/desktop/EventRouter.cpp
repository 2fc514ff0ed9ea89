/*
 * Turns SDL events into what the runtime understands: keys, touches, a resize signal, an exit
 * request, and suspend or resume. `route` sorts them by type, and mouse and finger input both end
 * in `touch`, which maps a position into the game's screen. Window events change two flags, and
 * keys and touches are dropped while either flag keeps the game suspended.
 */
#include "desktop/EventRouter.h"

#include "desktop/Window.h"
#include "engine/Runtime.h"
#include "engine/host/Renderer.h"

#include <SDL.h>

namespace desktop {

using namespace engine;

namespace {

// Finger ids are masked to 31 bits before use and so can't be negative, which keeps the mouse
// apart from them.
constexpr int mouseId = -1;

KeyEvent::Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyEvent::Key::back;
    case SDLK_VOLUMEUP:
        return KeyEvent::Key::volumeUp;
    case SDLK_VOLUMEDOWN:
        return KeyEvent::Key::volumeDown;
    default:
        return KeyEvent::Key::other;
    }
}

} // namespace

void EventRouter::route(const SDL_Event& event) {
    using enum Touch::Phase;
    switch (event.type) {
    case SDL_QUIT:
        return runtime_.requestExit();
    case SDL_WINDOWEVENT:
        return routeWindow(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return routeKey(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.button.state == SDL_PRESSED ? began : ended, event.button.x, event.button.y);
        return;
    case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, as a finger that isn't down can't
        // move.
        if (event.motion.state & SDL_BUTTON_LMASK)
            mouse(moved, event.motion.x, event.motion.y);
        return;
    case SDL_FINGERDOWN:
        return finger(began, event);
    case SDL_FINGERMOTION:
        return finger(moved, event);
    case SDL_FINGERUP:
        return finger(ended, event);
    default:
        return;
    }
}

void EventRouter::routeWindow(const SDL_Event& event) {
    // Taken before the flags change, so that only a real change is sent: losing the focus and then
    // being minimised gives one suspend, not two.
    const bool wasSuspended = isSuspended();
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        // A window with the focus counts as visible, so the game resumes even if no restore event
        // comes.
        minimised_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return runtime_.resize.emit();
    default:
        return;
    }
    if (isSuspended() != wasSuspended)
        runtime_.send(wasSuspended ? SystemEvent::resume : SystemEvent::suspend);
}

void EventRouter::routeKey(const SDL_Event& event) {
    if (!event.key.repeat && !isSuspended())
        runtime_.input.post(KeyEvent{keyOf(event.key.keysym.sym),
                                     event.type == SDL_KEYDOWN ? KeyEvent::Phase::down : KeyEvent::Phase::up});
}

void EventRouter::mouse(Touch::Phase phase, int x, int y) {
    // The mouse is reported in points, not pixels. The half aims at the middle of a point: x = 0
    // in a window 400 wide gives 0.00125.
    const Size points = window_.sizeInPoints();
    touch(mouseId, phase, {(x + 0.5) / points.width, (y + 0.5) / points.height});
}

void EventRouter::finger(Touch::Phase phase, const SDL_Event& event) {
    // A touchpad reports its fingers too, but those steer the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        touch(static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32), phase, {event.tfinger.x, event.tfinger.y});
}

void EventRouter::touch(int id, Touch::Phase phase, Point where) {
    const Size pixels = window_.size();
    const Rect& screen = runtime_.display.screen();
    const Point position =
        letterbox(screen, pixels).inverse().apply(Point(where.x * pixels.width, where.y * pixels.height));
    // Only a touch that begins on the bars is dropped. One that moves or ends there is passed on,
    // so that a drag from the screen still gets its end.
    const bool landsOnBars = phase == Touch::Phase::began && !screen.contains(position);
    if (!landsOnBars && !isSuspended())
        runtime_.input.post(Touch{.id = id, .phase = phase, .position = position});
}

} // namespace desktop
