#include "desktop/gl/TextureStore.h"

#include "engine/Log.h"

#include <fmt/core.h>

namespace desktop {

using engine::Texture;

struct TextureStore::Entry : Texture::Backend {
    explicit Entry(TextureLoader& loader) : loader(loader) {}
    ~Entry() override { loader.discard(ofBitmap); }

    TextureLoader& loader;
    std::shared_ptr<TextureLoader::Job> ofFile;
    bool isReported = false;
    GlTexture ofBitmap;
};

const GlTexture& TextureStore::get(Texture& texture) {
    Entry& known = entry(texture);
    if (known.ofFile) {
        const GlTexture& loaded = known.ofFile->result();
        if (!loaded.name && !std::exchange(known.isReported, true))
            log_.fault(fmt::format("The image {} is damaged", texture.file().native()));
        return loaded;
    }
    const Texture::Rows edited = texture.takeEdits();
    if (!known.ofBitmap.name && !texture.bitmap().pixels.empty())
        known.ofBitmap = GlTexture::fromBitmap(texture.bitmap());
    else if (!edited.empty())
        known.ofBitmap.update(texture.bitmap(), edited);
    return known.ofBitmap;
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
