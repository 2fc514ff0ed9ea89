#include "desktop/gl/TextureStore.h"

#include "engine/Log.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <span>

namespace desktop {

using engine::Bitmap;
using engine::Texture;

namespace {

constexpr std::size_t uploadBytesPerFrame = 2 << 20;

void uploadRows(const Bitmap& bitmap, GLint level, Texture::Rows rows) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, rows.begin, bitmap.width, rows.end - rows.begin, GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.at(0, rows.begin));
}

GLuint makeTexture(std::span<const Bitmap> levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
    for (GLint level = 0; const Bitmap& bitmap : levels)
        uploadRows(bitmap, level++, {0, bitmap.height});
    return name;
}

} // namespace

struct TextureStore::Entry : Texture::Backend {
    explicit Entry(TextureStore& store) : store(store) {}
    // A texture may be freed at any time, also while another context is current.
    ~Entry() override {
        if (gl.name)
            store.freed_.push_back(gl.name);
    }

    TextureStore& store;
    /// Until the file has been uploaded.
    std::shared_ptr<Decoding> decoding;
    GlTexture gl;
};

void TextureStore::prepare(const std::shared_ptr<Texture>& texture) {
    request(*texture);
    prepared_.push_back(texture);
}

void TextureStore::request(Texture& texture) {
    entry(texture);
}

const GlTexture& TextureStore::get(Texture& texture) {
    Entry& known = entry(texture);
    const Texture::Rows edited = texture.takeEdits();
    if (known.decoding) {
        uploadFile(texture, known);
    } else if (!known.gl.name && !texture.bitmap().pixels.empty()) {
        known.gl.name = makeTexture({&texture.bitmap(), 1});
    } else if (!edited.empty()) {
        glBindTexture(GL_TEXTURE_2D, known.gl.name);
        uploadRows(texture.bitmap(), 0, edited);
    }
    return known.gl;
}

void TextureStore::tidy() {
    glDeleteTextures(static_cast<GLsizei>(freed_.size()), freed_.data());
    freed_.clear();

    std::size_t uploaded = 0;
    std::erase_if(prepared_, [&](const std::weak_ptr<Texture>& each) {
        const auto texture = each.lock();
        if (!texture)
            return true;
        Entry& known = entry(*texture);
        if (known.decoding && known.decoding->isDone() && uploaded < uploadBytesPerFrame) {
            uploadFile(*texture, known);
            uploaded += texture->bytes();
        }
        return !known.decoding;
    });
}

TextureStore::Entry& TextureStore::entry(Texture& texture) {
    if (!texture.backend) {
        auto made = std::make_unique<Entry>(*this);
        if (!texture.file().empty())
            made->decoding = decoder_.start(texture.file());
        texture.backend = std::move(made);
    }
    return static_cast<Entry&>(*texture.backend);
}

void TextureStore::uploadFile(const Texture& texture, Entry& entry) {
    const auto decoding = std::move(entry.decoding);
    const DecodedImage& image = decoding->result();
    if (image.levels.empty())
        log_.fault(fmt::format("The image {} is damaged", texture.file().native()));
    else
        entry.gl = {.name = makeTexture(image.levels), .isOpaque = image.isOpaque, .hasMipmaps = true};
}

} // namespace desktop
