#pragma once

#include "desktop/gl/ImageDecoder.h"
#include "engine/display/Texture.h"

namespace engine {
class Log;
}

namespace desktop {

/// A texture as OpenGL has it.
struct GlTexture {
    /// 0 for a damaged image.
    unsigned name = 0;
    bool isOpaque = false;
    bool hasMipmaps = false;
};

/// Gets the engine's textures into OpenGL, and out again when they are freed. It must outlive them.
class TextureStore {
public:
    explicit TextureStore(engine::Log& log) : log_(log) {}

    /// Starts decoding, and leaves the upload to `tidy` unless the texture is needed sooner.
    void prepare(const std::shared_ptr<engine::Texture>& texture);
    /// Starts decoding, if there is anything to decode.
    void request(engine::Texture& texture);

    // These two need the context to be current.

    /// Waits for whatever the texture still needs. A damaged image is reported once.
    const GlTexture& get(engine::Texture& texture);
    /// The chores of one frame: deletes freed textures, and uploads as many prepared ones as won't be noticed.
    void tidy();

private:
    struct Entry;

    Entry& entry(engine::Texture& texture);
    void uploadFile(const engine::Texture& texture, Entry& entry);

    engine::Log& log_;
    ImageDecoder decoder_;
    std::vector<std::weak_ptr<engine::Texture>> prepared_;
    std::vector<unsigned> freed_;
};

} // namespace desktop
