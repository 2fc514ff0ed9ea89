#include "game/Root.h"

#include "game/data/Campaign.h"
#include "plugins/Stage/Stage.h"

namespace game {

Root::Root(engine::Runtime& runtime, engine::Services& services) : brio::Root(runtime, services) {}

Root::~Root() {
    shutDown();
}

plugins::Stage& Root::Stage() const {
    return published<plugins::Stage>();
}

void Root::renderScene(std::string_view name, bool force, SceneParameters parameters) const {
    Stage().renderScene(name, force, std::move(parameters));
}

const Campaign& Root::campaign() {
    return loadData<Campaign>(*this, "data/gameLevel.json");
}

} // namespace game
