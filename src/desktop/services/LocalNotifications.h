#pragma once

#include "desktop/services/LocalFile.h"
#include "engine/host/Notifications.h"
#include "engine/time/Scope.h"

namespace engine {
class Clock;
}

namespace desktop {

class Overlay;

/// Shows a note when a notification falls due while the game runs. One that fell due before the start is dropped.
class LocalNotifications : public engine::Notifications {
public:
    LocalNotifications(engine::Runtime& runtime, Overlay& overlay, engine::BackgroundWriter& writer);

    std::string schedule(std::chrono::seconds delay, const std::string& alert) override;
    void cancel(const std::string& id) override;

private:
    struct Pending {
        std::string id;
        engine::Instant due;
        std::string alert;
    };

    void load(const engine::Json& saved);
    void save() const;
    void showDue();

    const engine::Clock& clock_;
    Overlay& overlay_;
    LocalFile file_;
    unsigned lastId_ = 0;
    std::vector<Pending> pending_;
    engine::Scope scope_;
};

} // namespace desktop
