#pragma once

#include "game/scene/Scene.h"

namespace game {

class Visit;

/// The play scene: one visit to a state, from its opening bonus mode to its game over.
class gameScene : public Scene {
public:
    explicit gameScene(Root& root);
    ~gameScene() override;

private:
    void enter(const SceneParameters& parameters) override;
    void leave() override;

    std::unique_ptr<Visit> visit_;
};

} // namespace game
