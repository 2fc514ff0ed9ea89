#pragma once

#include "game/scene/gameScene/ShuffleBag.h"
#include "game/scene/gameScene/Visit.h"
#include "game/scene/gameScene/rules.h"

namespace game {

/// The run of missions: it chooses each, starts it, counts its progress and ends it.
class Missions {
public:
    explicit Missions(Visit& visit);

    /// Chooses the first mission, fades the field in, and begins with that mission or with the bonus mode.
    void openVisit();
    /// Opens the chests and pays the coins on the field, at a won mission and at the end of a bonus mode. In the
    /// tutorial, that moves it on a step.
    void payOut();
    /// What follows `payOut`.
    void nextMissionOrBonus();
    /// Takes the mission back to its start, on the HUD too.
    void resetMission();

    void countProgress(int count = 0);
    /// Ends the mission if it has run its course, and tells whether it has.
    bool endIfOver();
    /// Once for each mission. `GAME.gameOver` marks the hero as dead, and comes here too.
    void endMission(Outcome outcome);
    /// A mission has ended without a win. The spawner has stopped, and the status is `done`.
    engine::Signal<void()> failed;

private:
    int tutorialStep() const;
    void prepareMission();
    void chooseMission();
    void applyTuning() const;
    void beginMission();
    void startMission();
    void winMission();
    void survivalTick();

    Visit& visit_;
    ShuffleBag<GameMode> modeBag_;
};

} // namespace game
