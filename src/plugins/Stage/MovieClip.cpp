/*
 * Loads all images up front and steps through them on a timer in its own scope.
 */
#include "plugins/Stage/MovieClip.h"

#include "engine/display/Assets.h"
#include "engine/display/Display.h"

namespace plugins {

MovieClip::MovieClip(engine::Display& display, const std::vector<std::string>& files) : Image(display, {}) {
    for (const std::string& file : files)
        frames_.push_back(display.assets().image(file));
    // `at` throws for an empty list, so `play` can rely on at least one frame.
    show(frames_.at(0));
}

void MovieClip::play() {
    playing_.cancel();
    show(frames_.front());
    playing_ = scope().every(engine::frameTime, [this, shown = std::size_t(0)]() mutable {
        // With 3 images and `loop` 2 it stops at step 6, leaving the last image up. With 0 the
        // product is 0, which the count has already passed.
        if (++shown == static_cast<std::size_t>(loop) * frames_.size())
            playing_.cancel();
        else
            show(frames_[shown % frames_.size()]);
    });
}

} // namespace plugins
