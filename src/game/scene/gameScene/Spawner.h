#pragma once

#include "game/scene/gameScene/DropPlan.h"
#include "game/scene/gameScene/Visit.h"

namespace game {

class Debris;
class Element;

/// Drops one object at a time: when one has ended, it scores that, tests the goal and schedules the next.
class Spawner {
public:
    explicit Spawner(Visit& visit);

    /// The object in play, if any. Landed chests and coins don't count.
    Ref<Element> currentObject;
    /// The same, if it is debris.
    const Debris* currentDebris() const;

    /// Plans the power-ups and the first delays of the visit's mission.
    void planMission();
    /// The next object is due as soon as play runs and none is in play.
    void start();
    /// No further object comes until `start`.
    void stop();

    void spawnDebris();
    void spawnCoin(Point at, int reward = 1);

private:
    void gameTick();
    void updateZoneLine(bool inMission) const;
    void scheduleNextObject();
    void spawn(DropKind kind);
    void spawnPowerUp();
    void spawnPie();
    void spawnTrap();
    void spawnChest();
    void dropDebris();
    /// Makes it the current object, that share of its height above the screen.
    void drop(const Ref<Element>& object, float layer, float clearance = 0.5f);
    void logGoodDrop(std::string_view kind) const;

    Visit& visit_;
    std::optional<DropPlan> plan_;
    bool spawnPending_ = false;
    Handle spawnTimer_;
    /// The traps so far of the tutorial step that shows them in turn.
    std::size_t trapAlt_ = 0;
};

} // namespace game
