#pragma once

#include "game/Root.h"
#include "game/data/PlayData.h"

namespace game {

/// Reads what play will need, and holds it for the visit, so that nothing is decoded in the middle of a mission.
class Preload {
public:
    Preload(Root& root, const PlayData& data, const std::string& heroSkin);

private:
    std::vector<std::shared_ptr<engine::Texture>> textures_;
};

} // namespace game
