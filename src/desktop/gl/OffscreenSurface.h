#pragma once

#include "desktop/gl/Surface.h"

namespace desktop {

/// A surface in memory, which needs no display.
class OffscreenSurface : public Surface {
public:
    /// Throws when the system has no OpenGL ES 3.
    explicit OffscreenSurface(engine::Size size);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface() override;

    void makeCurrent() override;
    engine::Size size() const override { return size_; }

private:
    void release();

    engine::Size size_;
    void* display_;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace desktop
