#include "game/scene/gameScene/Preload.h"

#include "engine/Runtime.h"
#include "game/scene/gameScene/Baby.h"
#include "game/scene/gameScene/Chest.h"
#include "game/scene/gameScene/Eagle.h"

namespace game {

Preload::Preload(Root& root, const PlayData& data, const std::string& heroSkin)
    : heroSheet_(root.runtime.assets.texture("spine/hero/" + heroSkin + ".png")) {
    // A skeleton's file is read when its first object is made, and kept.
    root.make<Eagle>(TrapRecord())->remove();
    root.make<Baby>(TrapRecord())->remove();
    root.make<Chest>(data.objectData.chest, 0, data.treasureTable)->remove();
}

} // namespace game
