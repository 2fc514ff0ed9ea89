#pragma once

#include "engine/files/Json.h"
#include "engine/time/Scope.h"

#include <functional>

#include <string>

namespace brio {
class Root;
}
namespace engine {
class Notifications;
}

namespace useCases {

/// A free gift whose waits grow tier by tier, on a clock that the time service corrects.
class TimedRewardsUseCase {
public:
    static constexpr std::string_view file = "timedRewardsData";
    static constexpr int topTier = 6;

    /// What its file holds.
    struct State {
        int waitTier = 1;
        std::optional<engine::Instant> timeToNextGift;
        std::optional<engine::Instant> timeExited;
    };

    explicit TimedRewardsUseCase(brio::Root& root);

    /// Takes in the server's time, if it answered, and the stored state, unless the data has been reset since it
    /// was read. Before this the service saves nothing, so that it can't wipe what it hasn't taken in.
    void complete(const State& stored, std::optional<engine::Instant> serverTime);

    /// The server's time plus what has passed on the device since it answered.
    engine::Instant getCurrentDate() const;
    bool shouldGiveGift() const { return timeToNextGift_ <= getCurrentDate(); }
    /// The coins of the gift that is next, so read it before `giveGift`.
    int getNextRewardAmount() const;
    /// Moves on to the next tier and starts its wait. `record` puts the gift into the store, which then saves it with
    /// the new tier as a receipt, and the service's file follows: so a kill can't pay the gift twice or lose it.
    void giveGift(const std::function<void()>& record);
    /// What is left of the wait, as "05:59:30", and "00:00:00" once the gift is due.
    std::string getFormattedTimeToNextGift() const;
    /// The whole wait of the present tier, in the same form.
    std::string getNextTierTime() const;

    /// From the fourth tier on, also schedules the notification.
    void incrementTier();
    /// Drops one tier after an absence of more than a day.
    void checkLapsedTime(engine::Instant timeExited);
    void promptForNotification(std::chrono::minutes wait);
    /// Once complete, and only after the store: see `saveRewardFile`.
    void saveData() const;
    /// What its file holds.
    engine::Json table() const;

    int getWaitTier() const { return waitTier_; }
    void setWaitTier(int tier);
    void setTimeToNextGift(engine::Instant time) { timeToNextGift_ = time; }
    void setServerTime(engine::Instant time) { serverTime_ = time; }
    void setLocalTime(engine::Instant time) { localTime_ = time; }
    /// Without one, no notification is scheduled.
    void setNotificationPlugin(engine::Notifications* notifications) { notifications_ = notifications; }

private:
    /// No wait is longer than the present tier's own wait from now: at the start, and at every resume.
    void boundWait();
    void listenForLifeCycle();
    void onDataReset();

    brio::Root& root_;
    int waitTier_ = 1;
    engine::Instant timeToNextGift_;
    engine::Instant serverTime_;
    engine::Instant localTime_;
    engine::Notifications* notifications_ = nullptr;
    bool isComplete_ = false;
    bool wasReset_ = false;
    engine::Scope scope_;
};

} // namespace useCases
