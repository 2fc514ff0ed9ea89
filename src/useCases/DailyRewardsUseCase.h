#pragma once

#include "engine/files/Json.h"
#include "engine/time/Scope.h"

#include <array>
#include <functional>
#include <string>

namespace brio {
class Root;
}

namespace useCases {

/// A cycle of seven days, numbered from 1, with one reward per 24 hours on the device's clock. It starts over when
/// the game is launched more than 48 hours after the last collection.
class DailyRewardsUseCase {
public:
    static constexpr std::string_view file = "rewardsData";
    static constexpr int daysInCycle = 7;
    using Days = std::array<bool, daysInCycle>;
    using Labels = std::array<std::string, daysInCycle>;

    /// What its file holds.
    struct State {
        Days days{};
        /// Of all rewards collected, over all cycles.
        int count = 0;
        std::optional<engine::Instant> lastTimeCollected;
    };

    explicit DailyRewardsUseCase(brio::Root& root);

    /// Takes in the stored state, unless the data has been reset since it was read.
    void complete(const State& stored);

    bool hasCollectedToday() const;
    bool isDayCollected(int day) const { return state_.days.at(day - 1); }
    bool isDayCollectible(int day) const { return !isDayCollected(day) && (day == 1 || isDayCollected(day - 1)); }
    /// `record` puts the day's reward into the store, which then saves it with the day as a receipt, and the service's
    /// file follows: so a kill can't pay a day twice or lose it. Throws, and changes nothing, within 24 hours of the
    /// last collection.
    void collectDay(int day, const std::function<void()>& record);
    int getDayCount() const { return state_.count; }
    /// The wait after a collection, in hours: "24hr" down to "1hr".
    std::string findTimeUntilReward() const;

    void setRewardsTable(Labels labels) { rewardsTable_ = std::move(labels); }
    const std::string& findRewardStringByDay(int day) const { return rewardsTable_.at(day - 1); }

    void resetCount() { state_.count = 0; }
    void resetDays() { state_.days = {}; }
    void setDayCount(int count) { state_.count = count; }
    /// Saves.
    void setCollectedDaysInfo(const Days& days);
    /// Checks for a missed day, and saves.
    void setLastTimeCollected(engine::Instant time);
    void checkForMissedDay(engine::Instant lastCollection);
    /// Only after the store: see `saveRewardFile`.
    void save() const;
    /// What its file holds.
    engine::Json table() const;

private:
    /// A full week is a finished cycle, and a collection in the future counts as now.
    void mendStoredDays();
    /// A collection in the future counts as now: at the start, and at every resume.
    void boundCollection();
    double hoursSince(engine::Instant time) const;
    void onDataReset();

    brio::Root& root_;
    State state_;
    Labels rewardsTable_{"", "", "", "", "", "", " "};
    bool wasReset_ = false;
    engine::Scope scope_;
};

} // namespace useCases
