#pragma once

#include "engine/files/Json.h"
#include "engine/host/Analytics.h"

#include <cstdint>

namespace engine {
class Runtime;
}

namespace desktop {

/// Appends each event to "services/analytics.jsonl" as a line of JSON. Nothing leaves the machine, so the keys are
/// never looked at.
class AnalyticsFile : public engine::Analytics {
public:
    /// A file of this size becomes "analytics.old.jsonl", in place of the one before.
    static constexpr std::uintmax_t largestFile = 256 << 10;

    explicit AnalyticsFile(engine::Runtime& runtime) : runtime_(runtime) {}

    void setProperties(const engine::AnalyticsProperties& properties) override { properties_ = properties; }
    void start(const engine::AnalyticsConfig& config) override;
    void setUserId(const std::string& id) override;
    void send(const engine::AnalyticsEvent& event) override;

private:
    void record(engine::Json entry);
    void flush();

    engine::Runtime& runtime_;
    engine::AnalyticsProperties properties_;
    std::string userId_;
    /// The lines that wait for a user id.
    std::string waiting_;
};

} // namespace desktop
