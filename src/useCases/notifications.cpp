/*
 * Keeps at most one scheduled notification for each key, by way of the id that the store remembers
 * between calls.
 */
#include "useCases/notifications.h"

#include "brio/store/Data.h"
#include "engine/host/Notifications.h"

namespace useCases {

void rescheduleNotification(brio::Data& data, engine::Notifications& notifications, brio::Key<brio::MaybeText> idKey,
                            std::chrono::seconds delay, const std::string& alert) {
    // An empty id means that there is nothing to cancel.
    if (const auto earlier = data.get(idKey))
        notifications.cancel(*earlier);
    data.set(idKey, notifications.schedule(delay, alert));
    data.save();
}

} // namespace useCases
