/*
 * Sets up what the parts of the play scene share, then the parts themselves, each of which gets a
 * reference to this visit and reaches the others through it.
 */
#include "game/scene/gameScene/Visit.h"

#include "game/scene/gameScene/BonusMode.h"
#include "game/scene/gameScene/Ending.h"
#include "game/scene/gameScene/Hitter.h"
#include "game/scene/gameScene/Missions.h"
#include "game/scene/gameScene/Pause.h"
#include "game/scene/gameScene/PlayField.h"
#include "game/scene/gameScene/Rewards.h"
#include "game/scene/gameScene/Scenery.h"
#include "game/scene/gameScene/Scoring.h"
#include "game/scene/gameScene/Spawner.h"
#include "game/scene/gameScene/TutorialCard.h"
#include "game/view/vCoinPanel.h"
#include "game/view/vEffects.h"
#include "game/view/vHud.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

// Members are made in the order of their declaration, so the layout, data and status are ready
// before the first part receives `*this`. The clamp turns a level of 0 into 1, which keeps
// `visitLevel - 1` a valid index for the level records.
Visit::Visit(Scene& scene, const SceneParameters& parameters)
    : scene(scene), root(scene.root), scope(scene.staying()), sceneGroup(scene.stage()),
      dimmer(sceneGroup.get("dimmer")), hud(sceneGroup.get<vHud>("hud")), effects(sceneGroup.get<vEffects>("effects")),
      coinPanel(sceneGroup.get<vCoinPanel>("coinPanel")), data(root), stateKey(parameters.us_state),
      visitLevel(std::clamp(parameters.gameLevel, 1, TOTAL_LEVELS)), scenery(std::make_unique<Scenery>(*this)),
      field(std::make_unique<PlayField>(*this)), tutorial(std::make_unique<TutorialCard>(*this)),
      spawner(std::make_unique<Spawner>(*this)), hitter(std::make_unique<Hitter>(*this)),
      scoring(std::make_unique<Scoring>(*this)), rewards(std::make_unique<Rewards>(*this)),
      missions(std::make_unique<Missions>(*this)), bonusMode(std::make_unique<BonusMode>(*this)),
      pause(std::make_unique<Pause>(*this)), ending(std::make_unique<Ending>(*this)) {
    // By now all the parts exist, including those declared after the field.
    field->placeAvatar();
}

// Defaulted here because `unique_ptr` needs the complete types of the parts, which the header only
// declares.
Visit::~Visit() = default;

void Visit::resumeTimers() const {
    doublePointsTimer.resume();
    survivalTimer.resume();
    minuteTimer.resume();
}

void Visit::logMissionEvent(std::string_view event, std::optional<double> value) const {
    root.GameAnalytics().log({.event_id = std::string(event), .area = levelId, .value = value});
}

} // namespace game
