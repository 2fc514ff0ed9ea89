#pragma once

#include "brio/Root.h"
#include "engine/host/Analytics.h"

namespace plugins {

/// Passes events on to the analytics service, once that has been started.
class GameAnalytics : public brio::Plugin {
public:
    static constexpr std::string_view name = "GameAnalytics";

    explicit GameAnalytics(brio::Root& root);

    void setProperties(const engine::AnalyticsProperties& properties);
    /// Does nothing in the simulator, unless the property `runInSimulator` is set.
    void init(const engine::AnalyticsConfig& config);
    /// `log({.event_id = "Share", .area = "email"})`. Dropped before `init`.
    void log(const engine::AnalyticsEvent& event);
    void setUserId(const std::string& id) { service_.setUserId(id); }

private:
    engine::Analytics& service_;
    bool inSimulator_;
    bool runInSimulator_ = false;
    bool initialised_ = false;
};

} // namespace plugins
