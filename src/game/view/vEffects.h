#pragma once

#include "engine/display/Emitter.h"
#include "game/view/View.h"

namespace game {

/// The play scene's particle emitters, stopped until `cEffects` fires one.
class vEffects : public View {
public:
    static constexpr std::array _controller{"controller.cEffects"};

    explicit vEffects(Root& root);

    const Ref<engine::Emitter> disappearEmitter;
    const Ref<engine::Emitter> featherEmitter;

    /// Needs the controller, which the composer attaches.
    vEffects& createEffect(engine::Emitter& emitter, Point at);

private:
    Ref<engine::Emitter> addEmitter(const std::string& name);
};

} // namespace game
