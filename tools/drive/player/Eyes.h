#pragma once

#include "engine/display/DisplayObject.h"

#include <map>

namespace drive {

class Session;

/// What a glance at the play field tells. Lengths are in content units, speeds in units a second.
struct Sight {
    struct Drop {
        engine::Ref<engine::DisplayObject> object;
        bool isDebris;
        /// Its lower edge.
        float y;
        float speed;
    };

    struct Walker {
        bool hasHalo;
        /// To the right of the screen's middle.
        float x;
        float speed;
    };

    bool tutorialCard = false;
    bool bonusMode = false;
    /// What is on its way down to the hero.
    std::optional<Drop> drop;
    std::vector<Walker> walkers;
    /// The top of the heads of the hero and the walkers.
    float headY = 0;
    std::optional<float> zoneY;
};

/// Watches the screen. It knows of speeds only by comparing one step with the last.
class Eyes {
public:
    explicit Eyes(Session& session) : session_(session) {}

    /// Call it once a step.
    Sight look();

private:
    Session& session_;
    std::map<engine::Ref<engine::DisplayObject>, engine::Point> lastSeen_;
};

} // namespace drive
