/*
 * Runs one visit for as long as the play scene lasts: entering builds the `Visit` and opens its
 * missions, and leaving fades a dimmer over it.
 */
#include "game/scene/gameScene.h"

#include "game/scene/gameScene/Missions.h"
#include "game/scene/gameScene/Visit.h"
#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

gameScene::gameScene(Root& root) : Scene(root) {}

// Defined here, where `Visit` is a complete type, as `unique_ptr` needs to delete it.
gameScene::~gameScene() = default;

void gameScene::enter(const SceneParameters& parameters) {
    root.Admob().load();
    visit_ = std::make_unique<Visit>(*this, parameters);
    visit_->missions->openVisit();
    root.GameAnalytics().log({.event_id = "Start Game Session"});
}

void gameScene::leave() {
    const auto dimmer = stage().get("dimmer");
    dimmer->alpha = 0;
    fadeOutWith(*dimmer, 300ms);
}

} // namespace game
