#pragma once

#include <optional>
#include <string>

namespace engine {

struct AnalyticsProperties {
    bool isDebug = false;
    /// Holds events back until there is a user id.
    bool waitForCustomUserID = false;
    bool submitSystemInfo = false;
    bool runInSimulator = false;
};

struct AnalyticsConfig {
    std::string build_name;
    std::string game_key;
    std::string secret_key;
};

struct AnalyticsEvent {
    struct Sale {
        std::string itemId;
        std::string currency;
        int amount = 0;
    };

    /// A colon separates its parts, as in "Failed Mission:points".
    std::string event_id;
    std::string area;
    std::optional<double> value;
    /// Makes it a business event. Any other is a design event.
    std::optional<Sale> sale;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void setProperties(const AnalyticsProperties& properties) = 0;
    virtual void start(const AnalyticsConfig& config) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void send(const AnalyticsEvent& event) = 0;
};

} // namespace engine
