#pragma once

#include "game/scene/gameScene/Visit.h"

namespace game {

/// Answers the touches on the field. The hitter covers the whole screen: for a moment after a touch, it knocks away
/// whatever is falling.
class Hitter {
public:
    explicit Hitter(Visit& visit);

    /// Shows the hitter's active time. Each trigger makes it white again.
    const Ref<Shape> hitterFlash;

private:
    void onPlayTouch(const Touch& touch);
    void triggerHitter();
    void releaseHitter();

    Visit& visit_;
};

} // namespace game
