#pragma once

#include "desktop/gl/TextureLoader.h"

namespace engine {
class Log;
}

namespace desktop {

/// Gets the engine's textures into OpenGL, and out again when they are freed. It must outlive them.
class TextureStore {
public:
    explicit TextureStore(engine::Log& log) : log_(log) {}

    /// Starts loading, if there is anything to load.
    void request(engine::Texture& texture) { entry(texture); }
    bool isLoading() { return loader_.isBusy(); }
    /// Screen pixels to a texel, at which images are wanted from now on. Smaller images take less memory; larger
    /// ones replace those already loaded, in the background unless `get` is to wait for them.
    void setScale(float pixelsPerTexel, bool waitsForSize = false);
    float scale() const { return loader_.scale(); }
    /// Starts loading an image at that size in the background, if it has been loaded smaller.
    void requestLarger(engine::Texture& texture, float pixelsPerTexel);

    // These two need the context to be current.

    /// Waits for whatever the texture still needs. A damaged image is reported once.
    const GlTexture& get(engine::Texture& texture);
    /// The chores before each picture, such as deleting the textures that have been freed.
    void tidy();

private:
    struct Entry;

    Entry& entry(engine::Texture& texture);

    engine::Log& log_;
    TextureLoader loader_;
    bool waitsForSize_ = false;
    bool isFirstPicture_ = true;
};

} // namespace desktop
