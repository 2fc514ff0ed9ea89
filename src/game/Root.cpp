/*
 * Hands out the game's plugins by type, passes scene changes to the stage plugin, and loads the
 * campaign and the store's prices when they are first asked for.
 */
#include "game/Root.h"

#include "game/data/Campaign.h"
#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Leaderboards/Leaderboards.h"
#include "plugins/Stage/Stage.h"
#include "plugins/Store/Store.h"

namespace game {

Root::Root(engine::Runtime& runtime, engine::Services& services) : brio::Root(runtime, services) {}

// Shuts down here because `context`, `trackHelp` and the prices are already destroyed by the time
// the base destructor runs.
Root::~Root() {
    shutDown();
}

plugins::Admob& Root::Admob() const {
    return published<plugins::Admob>();
}

plugins::GameAnalytics& Root::GameAnalytics() const {
    return published<plugins::GameAnalytics>();
}

plugins::Leaderboards& Root::Leaderboards() const {
    return published<plugins::Leaderboards>();
}

plugins::Stage& Root::Stage() const {
    return published<plugins::Stage>();
}

plugins::Store& Root::Store() const {
    return published<plugins::Store>();
}

void Root::renderScene(std::string_view name, bool force, SceneParameters parameters) const {
    Stage().renderScene(name, force, std::move(parameters));
}

const Campaign& Root::campaign() {
    return loadData<Campaign>(*this, "data/gameLevel.json");
}

// `emplace` returns the new value, so later calls find the optional filled and return the same
// object.
const StorePrices& Root::storePrices() {
    return storePrices_ ? *storePrices_ : storePrices_.emplace(*this);
}

} // namespace game
