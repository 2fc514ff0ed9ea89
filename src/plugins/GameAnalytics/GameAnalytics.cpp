/*
 * Stands between the game and the analytics service, and lets events through only once `init` has
 * started it.
 */
#include "plugins/GameAnalytics/GameAnalytics.h"

#include "engine/host/Services.h"

namespace plugins {

GameAnalytics::GameAnalytics(brio::Root& root)
    : service_(root.services.analytics), inSimulator_(root.platform.simulator) {}

void GameAnalytics::setProperties(const engine::AnalyticsProperties& properties) {
    // Kept here because `init` reads it, so in the simulator the properties must be set first.
    runInSimulator_ = properties.runInSimulator;
    service_.setProperties(properties);
}

void GameAnalytics::init(const engine::AnalyticsConfig& config) {
    // Leaves `initialised_` false, so `log` drops its events as well.
    if (inSimulator_ && !runInSimulator_)
        return;
    service_.start(config);
    initialised_ = true;
}

void GameAnalytics::log(const engine::AnalyticsEvent& event) {
    if (initialised_)
        service_.send(event);
}

} // namespace plugins
