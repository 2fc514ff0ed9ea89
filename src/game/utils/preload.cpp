/*
 * Reads named image lists from a JSON file and holds their textures through shared pointers.
 * ScenePreloader fills coming_ when a scene change begins and moves it into current_ once the new
 * scene is ready, which lets go of the last scene's images.
 */
#include "game/utils/preload.h"

#include "engine/Runtime.h"
#include "game/data/Field.h"
#include "plugins/Stage/events.h"

namespace game {

namespace {

struct PreloadLists {
    std::map<std::string, std::vector<std::string>, std::less<>> byName;

    static PreloadLists read(const Field& file) {
        PreloadLists lists;
        for (const auto& [name, images] : file["preload"].members())
            lists.byName[name] = images.texts();
        return lists;
    }
};

} // namespace

HeldImages preload(Root& root, std::string_view list) {
    const auto& lists = loadData<PreloadLists>(root, "data/preload.json").byName;
    HeldImages images;
    // A name without a list gives an empty result, not an error.
    if (const auto found = lists.find(list); found != lists.end())
        for (const std::string& file : found->second)
            images.push_back(root.runtime.assets.texture(file));
    return images;
}

ScenePreloader::ScenePreloader(Root& root) : scope_(root.scope) {
    root.dispatcher.subscribe(scope_, plugins::STAGE.change, [this, &root](const plugins::SceneNews& scene) {
        // Takes what follows the last dot. Without a dot, rfind gives npos, which plus 1 wraps to
        // 0, so the whole name is used.
        coming_ = preload(root, scene.target.substr(scene.target.rfind('.') + 1));
    });
    root.dispatcher.subscribe(scope_, plugins::STAGE.ready, [this] { current_ = std::exchange(coming_, {}); });
}

} // namespace game
