#include "game/scene/gameScene/Preload.h"

#include "engine/Runtime.h"
#include "game/scene/gameScene/Baby.h"
#include "game/scene/gameScene/Chest.h"
#include "game/scene/gameScene/Eagle.h"

namespace game {

Preload::Preload(Root& root, const PlayData& data, const std::string& heroSkin) {
    engine::Assets& assets = root.runtime.assets;
    textures_.push_back(assets.texture("spine/hero/" + heroSkin + ".png"));
    for (const char* file :
         {"spine/hero/props.png", "spine/secret_service.png", "spine/podium.png", "spine/eagle.png", "spine/baby.png",
          "spine/chest.png", "spine/bonus_mode_intro.png", "spine/arrow.png", "img/ground_target.png", "img/halo.png"})
        textures_.push_back(assets.texture(file));

    // A skeleton's file is read when its first object is made, and kept.
    root.make<Eagle>(TrapRecord())->remove();
    root.make<Baby>(TrapRecord())->remove();
    root.make<Chest>(data.objectData.chest, 0)->remove();
}

} // namespace game
