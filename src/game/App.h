#pragma once

#include "game/Root.h"
#include "game/utils/SaveWarning.h"
#include "game/utils/preload.h"

namespace game {

/// The whole game on one runtime. Constructing it is the start-up; the first scene follows `SystemEvent::start`.
class App {
public:
    App(engine::Runtime& runtime, engine::Services& services);

    Root root;

private:
    void loadPlugins();
    void setUpDevice();
    void listen();
    void buildRewardServices();

    void showFirstScene();
    void onSystemEvent(engine::SystemEvent event);
    void onAndroidResize();
    bool onAndroidKey(const engine::KeyEvent& event);

    SaveWarning saveWarning_{root};
    ScenePreloader scenePreloader_{root};
    Handle firstSceneListener_;
    bool hasResized_ = false;
    /// Whether what a killed run left, owed coins and purchases, has been settled.
    bool hasSettled_ = false;
};

} // namespace game
