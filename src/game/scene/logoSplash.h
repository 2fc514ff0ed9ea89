#pragma once

#include "game/scene/Scene.h"

namespace game {

/// The first screen: the partner's logo and the legal notice. Once it has gone black, the services start.
class logoSplash : public Scene {
public:
    explicit logoSplash(Root& root) : Scene(root) {}

private:
    void enter(const SceneParameters&) override;
    void startServices();
    void startAnalytics();
    std::string userId();
};

} // namespace game
