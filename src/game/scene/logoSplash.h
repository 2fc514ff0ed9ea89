#pragma once

#include "game/scene/Scene.h"

namespace game {

/// The first screen: the partner's logo and the legal notice.
class logoSplash : public Scene {
public:
    explicit logoSplash(Root& root) : Scene(root) {}

private:
    void enter(const SceneParameters&) override;
};

} // namespace game
