/*
 * Gives free gifts along a ladder of tiers, each with its own wait and coins. `complete` has to
 * run first, since it sets the pair of clock readings that `getCurrentDate` builds on, and then
 * the tier and the due time. From there `giveGift` climbs a tier and starts its wait, suspend and
 * exit save, and resume bounds the wait again.
 */
#include "useCases/TimedRewardsUseCase.h"

#include "brio/Root.h"
#include "brio/bus/namespaces.h"
#include "engine/host/Services.h"
#include "engine/time/Date.h"
#include "useCases/notifications.h"
#include "useCases/receipts.h"
#include "useCases/timeRules.h"

#include <nlohmann/json.hpp>

namespace useCases {

using namespace std::chrono_literals;
using engine::Instant;
using engine::Json;

namespace {

struct Tier {
    /// After the gift that led to this tier.
    std::chrono::minutes wait;
    // For the gift at the end of this wait, not the one that started it.
    int coins;
};

// Indexed by tier - 1. The waits grow while the coins fall from 500 to 200.
constexpr std::array<Tier, TimedRewardsUseCase::topTier> tiers{
    {{0min, 500}, {1min, 400}, {3min, 300}, {30min, 200}, {60min, 200}, {360min, 200}}};
// The first tier with a wait of 30 minutes; the shorter waits schedule nothing.
constexpr int firstNotifyingTier = 4;

} // namespace

TimedRewardsUseCase::TimedRewardsUseCase(brio::Root& root) : root_(root), scope_(root.scope) {
    root.dispatcher.subscribe(scope_, brio::DATA.reset, [this] { onDataReset(); });
    listenForLifeCycle();
}

void TimedRewardsUseCase::complete(const State& stored, std::optional<Instant> serverTime) {
    // After a reset it goes on with an empty state instead of returning, because the clocks must
    // still be set.
    const State state = wasReset_ ? State() : stored;
    const Instant deviceTime = root_.runtime.clock.now();
    // The order matters: the lapse check and `boundWait` read the corrected time, and `boundWait`
    // needs the tier that the lapse check may have lowered.
    setServerTime(serverTime.value_or(deviceTime));
    setLocalTime(deviceTime);
    setWaitTier(state.waitTier);
    setTimeToNextGift(state.timeToNextGift.value_or(deviceTime));
    if (state.timeExited)
        checkLapsedTime(*state.timeExited);
    boundWait();
    setNotificationPlugin(&root_.services.notifications);
    isComplete_ = true;
}

Instant TimedRewardsUseCase::getCurrentDate() const {
    // If the server said 12:00 when the device showed 12:05, then 12:15 on the device counts as
    // 12:10.
    return serverTime_ + (root_.runtime.clock.now() - localTime_);
}

int TimedRewardsUseCase::getNextRewardAmount() const {
    return tiers[waitTier_ - 1].coins;
}

void TimedRewardsUseCase::giveGift(const std::function<void()>& record) {
    incrementTier();
    // Uses the tier just reached: a gift taken at tier 3 starts the 30 minutes of tier 4. At the
    // top, the tier stays and its 360 minutes start again.
    timeToNextGift_ = getCurrentDate() + tiers[waitTier_ - 1].wait;
    recordWithReceipt(root_.data, keys::giftReceipt, table(), file, record);
}

std::string TimedRewardsUseCase::getFormattedTimeToNextGift() const {
    return engine::formatCountdown(timeToNextGift_ - getCurrentDate());
}

std::string TimedRewardsUseCase::getNextTierTime() const {
    return engine::formatCountdown(tiers[waitTier_ - 1].wait);
}

void TimedRewardsUseCase::boundWait() {
    // A gift taken under a wrong clock or server would otherwise be due only in its future.
    timeToNextGift_ = noLaterThan(timeToNextGift_, getCurrentDate(), tiers[waitTier_ - 1].wait);
}

void TimedRewardsUseCase::incrementTier() {
    setWaitTier(waitTier_ + 1);
    if (waitTier_ >= firstNotifyingTier)
        promptForNotification(tiers[waitTier_ - 1].wait);
}

// Takes off one tier however long the absence: 25 hours or a month turn tier 4 into 3, and tier 1
// stays.
void TimedRewardsUseCase::checkLapsedTime(Instant timeExited) {
    if (getCurrentDate() - timeExited > 24h)
        setWaitTier(waitTier_ - 1);
}

void TimedRewardsUseCase::promptForNotification(std::chrono::minutes wait) {
    if (notifications_)
        rescheduleNotification(root_.data, *notifications_, keys::notifyGiftID, wait,
                               "A free gift is waiting for you!");
}

void TimedRewardsUseCase::saveData() const {
    if (isComplete_)
        saveRewardFile(root_.data, keys::giftReceipt, table(), file);
}

// `timeExited` is the time of writing, so an absence is measured from the last save.
Json TimedRewardsUseCase::table() const {
    return {{"waitTier", waitTier_},
            {"timeToNextGift", engine::formatDate(timeToNextGift_)},
            {"timeExited", engine::formatDate(getCurrentDate())}};
}

void TimedRewardsUseCase::setWaitTier(int tier) {
    // Keeps `waitTier_ - 1` a valid index into `tiers`, also for one step past either end.
    waitTier_ = std::clamp(tier, 1, topTier);
}

void TimedRewardsUseCase::listenForLifeCycle() {
    root_.runtime.system.connect(scope_, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend || event == engine::SystemEvent::exit)
            saveData();
        // The clock may have been set back in the meantime, as a phone's is in its settings.
        else if (event == engine::SystemEvent::resume && isComplete_)
            boundWait();
    });
}

// Leaves the clock readings as they are. When it comes before `complete`, that sets the tier and
// due time anew from an empty state.
void TimedRewardsUseCase::onDataReset() {
    root_.data.save(Json::object(), file);
    waitTier_ = 1;
    timeToNextGift_ = getCurrentDate();
    wasReset_ = true;
}

} // namespace useCases
