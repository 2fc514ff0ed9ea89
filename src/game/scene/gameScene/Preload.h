#pragma once

#include "game/Root.h"
#include "game/data/PlayData.h"

namespace game {

/// Reads what play will need besides the images of data/preload.json, so that no file is read during a mission.
class Preload {
public:
    Preload(Root& root, const PlayData& data, const std::string& heroSkin);

private:
    std::shared_ptr<engine::Texture> heroSheet_;
};

} // namespace game
