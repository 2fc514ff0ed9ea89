#pragma once

#include "game/Root.h"

namespace game {

/// The whole game on one runtime. Constructing it is the start-up; the first scene follows `SystemEvent::start`.
class App {
public:
    App(engine::Runtime& runtime, engine::Services& services);

    Root root;

private:
    void showFirstScene();

    Handle firstSceneListener_;
};

} // namespace game
