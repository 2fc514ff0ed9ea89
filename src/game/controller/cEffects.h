#pragma once

#include "engine/display/Emitter.h"

namespace game {

/// The controller of the effects view.
class cEffects : public engine::Component {
public:
    /// Moves one of the view's emitters, and starts it.
    void createEffect(engine::Emitter& emitter, engine::Point at) const {
        emitter.setPosition(at);
        emitter.start();
    }
};

} // namespace game
