#pragma once

#include "engine/display/Frame.h"
#include "engine/files/Files.h"

#include <map>
#include <typeindex>
#include <vector>

namespace engine {

class Font;
class Log;
class Renderer;
struct FrameTable;

/// Loads what the display draws from, once for all its users.
class Assets {
public:
    Assets(const Files& files, Renderer& renderer, Log& log);
    ~Assets();

    /// The texture is freed with its last user, so hold on to one that is needed again soon.
    /// A missing or damaged image is reported, and gives none.
    std::shared_ptr<Texture> texture(std::string_view name, Folder folder = Folder::resource);
    /// The same for a file in the folders of another `Files`.
    std::shared_ptr<Texture> texture(const Files& files, std::string_view name, Folder folder = Folder::resource);
    Frame image(std::string_view name, Folder folder = Folder::resource) { return Frame::whole(texture(name, folder)); }
    /// The memory that the images in use take as textures.
    std::size_t textureBytes() const;

    /// The table "img.us_map" is the resource "img/us_map.frames.json". Throws when it can't be read.
    const FrameTable& frameTable(std::string_view moduleName);

    /// Offers a resource as a font. The empty name is the system font.
    void addFont(const std::string& name, const std::string& file) { fontFiles_[name] = file; }
    std::vector<std::string> fontNames() const;
    /// The system font for an unknown name. A missing or damaged file is reported, and gives none.
    const Font* font(std::string_view name);

    /// Keeps what `load` returns, under its type and `key`, for the rest of the run.
    template <class T, class Load>
    const T& shared(std::string_view key, Load load) {
        auto& ofType = parsed_[typeid(T)];
        auto found = ofType.find(key);
        if (found == ofType.end())
            found = ofType.emplace(key, std::make_shared<T>(load())).first;
        return *static_cast<const T*>(found->second.get());
    }

    const Files& files() const { return files_; }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const Files& files_;
    Renderer& renderer_;
    Log& log_;
    ByName<std::weak_ptr<Texture>> textures_;
    ByName<std::string> fontFiles_;
    ByName<std::unique_ptr<Font>> fonts_;
    std::map<std::type_index, ByName<std::shared_ptr<const void>>> parsed_;
};

} // namespace engine
