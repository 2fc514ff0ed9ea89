#pragma once

#include "game/events.h"
#include "game/scene/gameScene/Visit.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// Turns what the falling objects report into points, combos and effects. Every `GAME.crush` clears the combo.
class Scoring {
public:
    explicit Scoring(Visit& visit);

    /// Adds the pending points, if there are any, to the score and shows them.
    void applyScore();
    /// The same for an object that was knocked away: a sweet hit then raises the combo.
    void scoreHit();
    void clearCombo();

private:
    void buildHitEffects();
    void onHit(const HitDebris& hit);
    void onPowerUp(Power type);
    void endDoublePoints();
    /// Fades in, moving to `y`, and soon out again.
    void popUp(DisplayObject& label, float y);

    Visit& visit_;
    Ref<tidemark::spineWrapper> hitEffect_;
    Ref<tidemark::spineWrapper> impactEffect_;
    Ref<tidemark::spineWrapper> bubbleBurstEffect_;
};

} // namespace game
