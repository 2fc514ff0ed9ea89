/*
 * Runs the cycle of daily rewards and keeps it in a file. `complete` takes in the stored state,
 * then `collectDay` marks a day and stamps the time, and both the wait and the missed-day check
 * measure from that stamp. `complete` and each resume pull a stamp that lies ahead back to now, as
 * negative hours would count as collected.
 */
#include "useCases/DailyRewardsUseCase.h"

#include "brio/Root.h"
#include "brio/bus/namespaces.h"
#include "engine/time/Date.h"
#include "useCases/receipts.h"
#include "useCases/timeRules.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace useCases {

using engine::Instant;
using engine::Json;

namespace {

constexpr double hoursBetweenRewards = 24;
constexpr double longestGapHours = 48;

} // namespace

DailyRewardsUseCase::DailyRewardsUseCase(brio::Root& root) : root_(root), scope_(root.scope) {
    root.dispatcher.subscribe(scope_, brio::DATA.reset, [this] { onDataReset(); });
    // The clock may have been set back in the meantime, as a phone's is in its settings.
    root.runtime.system.connect(scope_, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::resume)
            boundCollection();
    });
}

void DailyRewardsUseCase::complete(const State& stored) {
    if (wasReset_)
        return;
    // All at once, so that the file is never written without its last collection.
    state_ = stored;
    mendStoredDays();
    // Goes through the setter for its missed-day check and its save. Without a stored collection
    // there is nothing to check, and nothing is written.
    if (state_.lastTimeCollected)
        setLastTimeCollected(*state_.lastTimeCollected);
}

// A rolling wait, not a calendar day: a reward taken at 20:00 blocks the next until 20:00 the day
// after.
bool DailyRewardsUseCase::hasCollectedToday() const {
    return state_.lastTimeCollected && hoursSince(*state_.lastTimeCollected) < hoursBetweenRewards;
}

void DailyRewardsUseCase::collectDay(int day, const std::function<void()>& record) {
    if (hasCollectedToday())
        throw std::logic_error("Cannot collect a reward twice in a day");
    // The last day is never marked. It clears the week instead, so day 1 is collectible again. For
    // a day outside the cycle `at` throws, before the count and the stamp change.
    if (day == daysInCycle)
        resetDays();
    else
        state_.days.at(day - 1) = true;
    ++state_.count;
    state_.lastTimeCollected = root_.runtime.clock.now();
    // Comes last, because `table()` must already hold the new day, count and stamp to serve as the
    // receipt.
    recordWithReceipt(root_.data, keys::dayReceipt, table(), file, record);
}

std::string DailyRewardsUseCase::findTimeUntilReward() const {
    const double passed = state_.lastTimeCollected ? hoursSince(*state_.lastTimeCollected) : hoursBetweenRewards;
    // After 5.7 hours this gives 24 - 5 = "19hr". The lower bound keeps it at "1hr" once the wait
    // is over or when nothing was collected yet.
    return std::to_string(std::max(1L, std::lround(hoursBetweenRewards - std::floor(passed)))) + "hr";
}

void DailyRewardsUseCase::setCollectedDaysInfo(const Days& days) {
    state_.days = days;
    save();
}

void DailyRewardsUseCase::setLastTimeCollected(Instant time) {
    // Before the save, so that a cleared week and the stamp are written together.
    checkForMissedDay(time);
    state_.lastTimeCollected = time;
    save();
}

void DailyRewardsUseCase::checkForMissedDay(Instant lastCollection) {
    root_.print("check lastTimeCollected = " + engine::formatDate(lastCollection));
    if (hoursSince(lastCollection) > longestGapHours) {
        resetDays();
        resetCount();
    }
}

void DailyRewardsUseCase::save() const {
    saveRewardFile(root_.data, keys::dayReceipt, table(), file);
}

Json DailyRewardsUseCase::table() const {
    Json table{{"days", state_.days}, {"count", state_.count}};
    // Left out when there is none, which reads back as no collection.
    if (state_.lastTimeCollected)
        table["lastTimeCollected"] = engine::formatDate(*state_.lastTimeCollected);
    return table;
}

void DailyRewardsUseCase::mendStoredDays() {
    // A full week would leave no day open, and a collection under a clock that was set back would block the reward
    // for as long as it lies ahead.
    if (std::ranges::all_of(state_.days, std::identity()))
        resetDays();
    boundCollection();
}

// Changes only the memory; the file follows with the next save.
void DailyRewardsUseCase::boundCollection() {
    if (state_.lastTimeCollected)
        state_.lastTimeCollected = noLaterThan(*state_.lastTimeCollected, root_.runtime.clock.now());
}

double DailyRewardsUseCase::hoursSince(Instant time) const {
    return engine::hoursOf(root_.runtime.clock.now() - time);
}

void DailyRewardsUseCase::onDataReset() {
    root_.data.save(Json::object(), file);
    state_ = {};
    // Makes a later `complete` drop its state, which was read before the reset.
    wasReset_ = true;
}

} // namespace useCases
