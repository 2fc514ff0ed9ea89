/*
 * Swaps the notification recorded under a key for a new one 24 hours ahead. Storing the new id
 * lets the next call cancel it.
 */
#include "game/utils/reminders.h"

#include "engine/host/Notifications.h"
#include "engine/host/Services.h"

namespace game {

void remindTomorrow(Root& root, brio::Key<brio::MaybeText> id, const std::string& alert) {
    engine::Notifications& notifications = root.services.notifications;
    if (const auto pending = root.data.get(id))
        notifications.cancel(*pending);
    root.data.set(id, notifications.schedule(24h, alert));
    root.data.save();
}

} // namespace game
