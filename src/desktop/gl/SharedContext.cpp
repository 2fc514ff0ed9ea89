/*
 * Makes an EGL context that shares objects with the one current on the constructing thread, so it
 * has to be built there. Another thread then brackets its GL work with `enter` and `leave`.
 */
#include "desktop/gl/SharedContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace desktop {

SharedContext::SharedContext() : display_(eglGetCurrentDisplay()) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (display_)
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, eglGetCurrentContext(), version);
}

SharedContext::~SharedContext() {
    if (context_)
        eglDestroyContext(display_, context_);
}

bool SharedContext::enter() const {
    return context_ && eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

void SharedContext::leave() const {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Unbinding alone would keep EGL's per-thread state alive.
    eglReleaseThread();
}

} // namespace desktop
