/*
 * Loads two particle emitters while the view is being built and leaves them stopped.
 * `createEffect` hands one of them to the `cEffects` component, fires nothing if that is not
 * attached, and returns the view for chaining.
 */
#include "game/view/vEffects.h"

#include "game/controller/cEffects.h"
#include "tidemark/pex.h"

namespace game {

vEffects::vEffects(Root& root)
    : View(root), disappearEmitter(addEmitter("bling")), featherEmitter(addEmitter("feather")) {
    z = 11;
}

vEffects& vEffects::createEffect(engine::Emitter& emitter, Point at) {
    if (const auto* controller = component<cEffects>())
        controller->createEffect(emitter, at);
    return *this;
}

Ref<engine::Emitter> vEffects::addEmitter(const std::string& name) {
    const std::string path = "emitters/" + name;
    // Both files share one name: "feather" reads emitters/feather.pex and emitters/feather.png.
    auto emitter = here().make<engine::Emitter>(
        root.runtime.display, tidemark::pex::load(root.runtime.files, root.runtime.log, path + ".pex", path + ".png"));
    emitter->stop();
    return emitter;
}

} // namespace game
