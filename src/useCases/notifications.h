#pragma once

#include "brio/store/Key.h"

#include <chrono>

namespace brio {
class Data;
}
namespace engine {
class Notifications;
}

namespace useCases {

namespace keys {
inline constexpr brio::Key<brio::MaybeText> notifyGiftID{"notifyGiftID"};
} // namespace keys

/// Replaces the notification whose id is kept under `idKey` with a new one, and saves the store.
void rescheduleNotification(brio::Data& data, engine::Notifications& notifications, brio::Key<brio::MaybeText> idKey,
                            std::chrono::seconds delay, const std::string& alert);

} // namespace useCases
