#pragma once

#include "game/Root.h"

namespace game {

/// Images that stay in memory for as long as this does.
using HeldImages = std::vector<std::shared_ptr<engine::Texture>>;

/// Starts loading that list of data/preload.json in the background, if there is one. A frame waits for the images in
/// it, so a large one must be asked for well before it is shown.
[[nodiscard]] HeldImages preload(Root& root, std::string_view list);

/// Preloads the list named like a scene while the scene before it fades out, and holds it until the next has come.
class ScenePreloader {
public:
    explicit ScenePreloader(Root& root);

private:
    HeldImages current_;
    HeldImages coming_;
    Scope scope_;
};

} // namespace game
