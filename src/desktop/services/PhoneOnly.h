/*
 * Answers three phone interfaces with refusals, so that the game can use them without asking which
 * platform it runs on. Sharing and permission requests still complete, through the scheduler,
 * while location requests are dropped without a callback.
 */
#pragma once

#include "desktop/services/answerLater.h"
#include "engine/host/Location.h"
#include "engine/host/Permissions.h"
#include "engine/host/Share.h"

namespace desktop {

/// What a desktop doesn't have: there is no share sheet, no permission is granted and no fix arrives.
class PhoneOnly : public engine::Share, public engine::Permissions, public engine::Location {
public:
    explicit PhoneOnly(engine::Scheduler& scheduler) : scope_(scheduler) {}

    bool isAvailable(const std::string&) const override { return false; }
    void show(const engine::SharePost&, std::function<void(bool)> onClosed) override {
        answerLater(scope_, std::move(onClosed), false);
    }

    std::vector<std::string> granted() const override { return {}; }
    void request(const engine::PermissionRequest&, std::function<void()> onComplete) override {
        // Completion doesn't mean consent: the list of granted permissions stays empty afterwards.
        answerLater(scope_, std::move(onComplete));
    }

    // The callback isn't called, so a caller mustn't make its progress depend on it.
    void requestFix(std::function<void(const engine::LocationFix&)>) override {}
    void nearestAddress(const engine::LocationFix&, std::function<void(const engine::Address&)>) override {}

private:
    engine::Scope scope_;
};

} // namespace desktop
