#pragma once

#include "desktop/gl/Surface.h"

#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Window;

namespace desktop {

/// The game's one window.
class Window : public Surface {
public:
    /// Without a size, it is as tall a portrait as suits the display. Throws one clear line when there is no display
    /// or no OpenGL ES 3.
    Window(std::optional<engine::Size> size, bool fullscreen);

    void makeCurrent() override;
    engine::Size size() const override;
    /// In the units that the mouse moves in, each of which is several pixels on a dense display.
    engine::Size sizeInPoints() const;

    /// An unreadable file leaves the system's own icon.
    void setIcon(const std::filesystem::path& png);
    /// Shows what was drawn, which may wait for the display.
    void present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace desktop
