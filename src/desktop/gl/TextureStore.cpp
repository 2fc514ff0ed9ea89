/*
 * Keeps a backend entry on each engine texture, holding either a load job for its file or a GL
 * texture made from its bitmap. `entry` creates it on first use and starts the job, and `get`
 * returns what there is to draw, waiting if it must. When a larger scale is wanted, a second job
 * runs beside the first and takes its place once done, so the smaller image stays on screen
 * meanwhile.
 */
#include "desktop/gl/TextureStore.h"

#include "engine/Log.h"

#include <cmath>
#include <fmt/core.h>

namespace desktop {

using engine::Texture;

struct TextureStore::Entry : Texture::Backend {
    explicit Entry(TextureLoader& loader) : loader(loader) {}
    ~Entry() override { loader.discard(ofBitmap); }

    TextureLoader& loader;
    std::shared_ptr<TextureLoader::Job> ofFile;
    /// The same file, larger, for a screen that has grown.
    std::shared_ptr<TextureLoader::Job> larger;
    bool isReported = false;
    GlTexture ofBitmap;
};

const GlTexture& TextureStore::get(Texture& texture) {
    Entry& known = entry(texture);
    if (known.ofFile) {
        if (!known.larger && known.ofFile->isDone() && known.ofFile->scale() < loader_.scale())
            known.larger = loader_.start(texture.file());
        // Replacing the job drops the store's hold on the old one, whose destructor queues the
        // smaller texture for deletion. With `waitsForSize_` the swap comes early, and `result`
        // below blocks until the larger one is ready.
        if (known.larger && (waitsForSize_ || known.larger->isDone()))
            known.ofFile = std::exchange(known.larger, nullptr);
        const GlTexture& loaded = known.ofFile->result();
        // A name of 0 means that loading failed. The flag is set in the same step, so later frames
        // stay quiet.
        if (!loaded.name && !std::exchange(known.isReported, true))
            log_.fault(fmt::format("The image {} is damaged", texture.file().native()));
        return loaded;
    }
    const Texture::Rows edited = texture.takeEdits();
    // The first upload takes the whole bitmap, which makes separate edits needless.
    if (!known.ofBitmap.name && !texture.bitmap().pixels.empty())
        known.ofBitmap = GlTexture::fromBitmap(texture.bitmap());
    else if (!edited.empty())
        known.ofBitmap.update(texture.bitmap(), edited);
    return known.ofBitmap;
}

namespace {

/// In steps, so that resizing a window loads each image again only a few times.
float stepped(float pixelsPerTexel) {
    constexpr float steps = 8;
    // Rounds up to an eighth, so images are never smaller than asked below full size: 0.3 * 8 =
    // 2.4 becomes 3, or 0.375. Anything above 1 is held at 1.
    return std::min(1.f, std::ceil(pixelsPerTexel * steps) / steps);
}

} // namespace

void TextureStore::setScale(float pixelsPerTexel, bool waitsForSize) {
    loader_.setScale(stepped(pixelsPerTexel));
    waitsForSize_ = waitsForSize;
}

void TextureStore::requestLarger(Texture& texture, float pixelsPerTexel) {
    Entry& known = entry(texture);
    const float scale = stepped(pixelsPerTexel);
    // One larger load at a time: a request made while another is under way is dropped.
    if (known.ofFile && !known.larger && known.ofFile->isDone() && known.ofFile->scale() < scale)
        known.larger = loader_.start(texture.file(), scale);
}

void TextureStore::tidy() {
    // Starting them and their first jobs would hold up the launch.
    if (!std::exchange(isFirstPicture_, false))
        loader_.startWorkers();
    loader_.deleteDiscarded();
}

TextureStore::Entry& TextureStore::entry(Texture& texture) {
    if (!texture.backend) {
        auto made = std::make_unique<Entry>(loader_);
        if (!texture.file().empty())
            made->ofFile = loader_.start(texture.file());
        texture.backend = std::move(made);
    }
    return static_cast<Entry&>(*texture.backend);
}

} // namespace desktop
