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
    LocalNotifications(engine::Runtime& runtime, Overlay& overlay);

    int schedule(std::chrono::seconds delay, const std::string& alert) override;
    void cancel(int id) override;

private:
    struct Pending {
        int id;
        engine::Instant due;
        std::string alert;
    };

    void load(const engine::Json& saved);
    void save() const;
    void showDue();

    const engine::Clock& clock_;
    Overlay& overlay_;
    LocalFile file_;
    int lastId_ = 0;
    std::vector<Pending> pending_;
    engine::Scope scope_;
};

} // namespace desktop
