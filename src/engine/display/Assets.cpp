/*
 * Loads textures, frame tables and fonts on first request and shares them afterwards. Textures are
 * held weakly and go with their last user, while frame tables and fonts stay as long as this
 * object. A bad image or font is logged and gives null, but a bad frame table throws.
 */
#include "engine/display/Assets.h"

#include "engine/Log.h"
#include "engine/display/Font.h"
#include "engine/display/FrameTable.h"
#include "engine/display/Texture.h"
#include "engine/host/Renderer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

Assets::Assets(const Files& files, Renderer& renderer, Log& log) : files_(files), renderer_(renderer), log_(log) {}

// Defined here because the header only declares Font, and destroying the font map needs the whole
// type.
Assets::~Assets() = default;

std::shared_ptr<Texture> Assets::texture(std::string_view name, Folder folder) {
    return texture(files_, name, folder);
}

std::shared_ptr<Texture> Assets::texture(const Files& files, std::string_view name, Folder folder) {
    if (const auto path = files.path(name, folder)) {
        // The key is the path found, not the name asked for, so different names or Files that lead
        // to one file share a texture. A damaged image leaves an empty entry, which textureBytes
        // passes over.
        auto& known = textures_[path->native()];
        if (auto inUse = known.lock())
            return inUse;
        if (const auto size = readPngSize(*path)) {
            auto loaded = std::make_shared<Texture>(*path, *size);
            known = loaded;
            renderer_.prepare(loaded);
            return loaded;
        }
    }
    log_.fault(fmt::format("The image {} is missing or damaged", name));
    return nullptr;
}

std::size_t Assets::textureBytes() const {
    std::size_t total = 0;
    for (const auto& [path, known] : textures_)
        if (const auto inUse = known.lock())
            total += inUse->bytes();
    return total;
}

const FrameTable& Assets::frameTable(std::string_view moduleName) {
    return shared<FrameTable>(moduleName, [&] {
        std::string name(moduleName);
        std::ranges::replace(name, '.', '/');
        name += ".frames.json";
        // A JSON error is thrown again with the resource's name in front. Nothing is stored unless
        // parsing returns, so a later call tries again.
        try {
            return FrameTable::parse(readJson(files_, name));
        } catch (const Json::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    });
}

std::vector<std::string> Assets::fontNames() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : fontFiles_)
        if (!name.empty())
            names.push_back(name);
    return names;
}

const Font* Assets::font(std::string_view name) {
    const auto named = fontFiles_.find(name);
    const std::string& file = named == fontFiles_.end() ? fontFiles_[""] : named->second;
    // Fonts are kept by file, so two names for one file share a font. After a failure the entry
    // stays null: the file is reported once and not tried again.
    const auto [entry, isNew] = fonts_.try_emplace(file);
    if (isNew) {
        try {
            // One of the system's, say, given in the settings by its whole path.
            const auto content = std::filesystem::path(file).is_absolute() ? readFile(file, {.limit = largestResource})
                                                                           : files_.read(file);
            entry->second = std::make_unique<Font>(content.value_or(""));
        } catch (const std::runtime_error&) {
            log_.fault(fmt::format("The font {} is missing or damaged", file.empty() ? "of the system" : file));
        }
    }
    return entry->second.get();
}

} // namespace engine
