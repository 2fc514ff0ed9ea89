#pragma once

#include "game/data/PlayData.h"
#include "game/scene/Scene.h"
#include "game/scene/gameScene/GameStatus.h"

namespace game {

class BonusMode;
class Ending;
class Hitter;
class Missions;
class Pause;
class PlayField;
class Rewards;
class Scenery;
class Scoring;
class Spawner;
class TutorialCard;
class vCoinPanel;
class vEffects;
class vHud;

enum class BonusState { none, start, playing, won, lost };

/// What the parts of the play scene share during one visit to a state, and the parts themselves.
///
/// They subscribe as they are made, before any object of the field, and so hear each `GAME` message after those.
class Visit {
public:
    Visit(Scene& scene, const SceneParameters& parameters);
    ~Visit();

    Scene& scene;
    Root& root;
    /// Ends when the scene starts to leave.
    Scope& scope;
    /// For the steps that move play on. They wait during a pause and its countdown.
    Scope steps{scope};

    plugins::SceneGroup& sceneGroup;
    const Ref<DisplayObject> dimmer;
    const Ref<vHud> hud;
    const Ref<vEffects> effects;
    const Ref<vCoinPanel> coinPanel;

    const PlayData data;
    const std::string stateKey;
    /// Starts at the state's rank, and rises with the score.
    int visitLevel;
    GameStatus status{5, 5};
    BonusState bonusState = BonusState::none;

    /// The one chosen last, and its name.
    const Mission* mission = nullptr;
    std::string levelId;
    bool inTutorial = false;

    // These run in `steps`. A mission's end pauses or cancels them; play resumes the paused ones.
    Handle doublePointsTimer;
    Handle survivalTimer;
    Handle minuteTimer;
    void resumeTimers() const;

    /// Listens until the scene starts to leave.
    template <class Payload, class Listener>
    Handle on(const brio::Phase<Payload>& phase, Listener listener) const {
        return root.dispatcher.subscribe(scope, phase, std::move(listener));
    }

    /// Logs a design event whose area is the mission's name.
    void logMissionEvent(std::string_view event, std::optional<double> value = {}) const;

    // A part's constructor may use only the parts above it.
    const std::unique_ptr<Scenery> scenery;
    const std::unique_ptr<PlayField> field;
    const std::unique_ptr<TutorialCard> tutorial;
    const std::unique_ptr<Spawner> spawner;
    const std::unique_ptr<Hitter> hitter;
    const std::unique_ptr<Scoring> scoring;
    const std::unique_ptr<Rewards> rewards;
    const std::unique_ptr<Missions> missions;
    const std::unique_ptr<BonusMode> bonusMode;
    const std::unique_ptr<Pause> pause;
    const std::unique_ptr<Ending> ending;
};

} // namespace game
