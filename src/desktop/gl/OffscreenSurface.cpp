/*
 * Opens a GL context without a window, on Mesa's surfaceless platform, with a pixel buffer of the
 * given size to draw into. The constructor leaves the context unbound, so makeCurrent must come
 * before any GL call.
 */
#include "desktop/gl/OffscreenSurface.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stdexcept>

namespace desktop {

OffscreenSurface::OffscreenSurface(engine::Size size)
    : size_(size), display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    // clang-format off
    const EGLint format[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint extent[] = {EGL_WIDTH, static_cast<EGLint>(size.width), EGL_HEIGHT, static_cast<EGLint>(size.height),
                             EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // Success with no matching format is possible, so the count is checked as well. After a
    // failure the handles stay null.
    if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, format, &config, 1, &found) && found) {
        surface_ = eglCreatePbufferSurface(display_, config, extent);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    }
    if (!surface_ || !context_) {
        // The destructor does not run for a constructor that throws, so what was made is released
        // here.
        release();
        throw std::runtime_error("No offscreen OpenGL ES 3 context could be made");
    }
}

OffscreenSurface::~OffscreenSurface() {
    release();
}

void OffscreenSurface::makeCurrent() {
    if (eglGetCurrentContext() != context_)
        eglMakeCurrent(display_, surface_, surface_, context_);
}

// The display stays initialised: every surface of the process shares it.
void OffscreenSurface::release() {
    // EGL puts off destroying a context while it is current, so it is unbound first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

} // namespace desktop
