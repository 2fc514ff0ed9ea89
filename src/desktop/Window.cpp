/*
 * Opens an SDL window with an OpenGL ES context, and handles its size, icon and buffer swap.
 * `Video` sets SDL's hints and starts the video system, which has to be running before a window is
 * opened. Sizes come in pixels for drawing and in points for the mouse, and the two differ on a
 * dense display. Failing to start or to open throws with SDL's own reason.
 */
#include "desktop/Window.h"

#include "desktop/DeviceProfile.h"
#include "engine/files/Bitmap.h"

#include <SDL.h>
#include <fmt/core.h>

namespace desktop {

using engine::Size;

namespace {

Size fittingSize() {
    // Leaves room for the title bar.
    constexpr float shareOfDisplay = 0.9f;
    SDL_Rect usable{};
    // If the display can't be measured, the phone's own height stands in for the room.
    const float room = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? static_cast<float>(usable.h) : phoneScreen.height;
    // A usable height of 1000 gives 900, or the phone's height if that is less. The width then
    // follows from the phone's proportions.
    const float height = std::min(std::round(shareOfDisplay * room), phoneScreen.height);
    return {std::round(height * phoneScreen.width / phoneScreen.height), height};
}

SDL_Window* openWindow(Size size, bool fullscreen) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(part, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                   static_cast<int>(size.height)};
    // Where no window manager answers the request for the whole screen, the window is all there is of it.
    if (fullscreen)
        SDL_GetDisplayBounds(0, &place);
    return SDL_CreateWindow("Hustings Havoc", place.x, place.y, place.w, place.h,
                            fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags);
}

Size measure(SDL_Window* window, void (*get)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    get(window, &width, &height);
    // At least 1 each way, because callers divide by these sizes.
    return Size(std::max(width, 1), std::max(height, 1));
}

} // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a window that nobody can see. The environment still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Without a driver, GLX ends the process where EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Otherwise SDL would report a touch as a mouse event as well, and `EventRouter` would pass it
    // on twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL asks the desktop to switch its compositor off for the window unless told not to.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL holds the screen saver back by default.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    // SDL may start with text input switched on, but the game reads plain key events, which don't
    // need it.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(std::optional<Size> size, bool fullscreen)
    : window_(openWindow(size.value_or(fittingSize()), fullscreen), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // One check covers both failures, as no context is tried for without a window.
    if (!context_)
        throw std::runtime_error(fmt::format("No window with OpenGL ES 3 could be opened: {}", SDL_GetError()));
    // Asks for `present` to keep to the display's refresh. The result isn't checked, so the main
    // loop's pacing can't count on it.
    SDL_GL_SetSwapInterval(1);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

Size Window::size() const {
    return measure(window_.get(), SDL_GL_GetDrawableSize);
}

Size Window::sizeInPoints() const {
    return measure(window_.get(), SDL_GetWindowSize);
}

void Window::setIcon(const std::filesystem::path& png) {
    auto bitmap = engine::readPng(png);
    // An icon that can't be read is no error: the window stays as it was.
    if (!bitmap)
        return;
    constexpr int bytes = sizeof(engine::Pixel);
    // The surface borrows the bitmap's pixels, so `bitmap` has to outlive it. SDL makes its own
    // copy for the window, which is why the surface can be freed straight after.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(bitmap->pixels.data(), bitmap->width, bitmap->height,
                                                           8 * bytes, bitmap->width * bytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace desktop
