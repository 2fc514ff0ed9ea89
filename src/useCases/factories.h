#pragma once

#include "useCases/DailyRewardsUseCase.h"
#include "useCases/TimedRewardsUseCase.h"

namespace useCases {

/// Asks the reward time service, once. The answer comes later in any case: nothing when no endpoint is set, the
/// request fails or the reply holds no time that can be true.
void getServerTimestamp(brio::Root& root, std::function<void(std::optional<engine::Instant>)> callback);

// Each factory makes its service and reads its file at once, and hands the service over when the time has arrived and
// the store has been loaded. A receipt in the store that the file doesn't hold yet stands in for the file. A file that
// makes no sense counts as empty.

struct DailyRewardFactory {
    static void build(brio::Root& root, std::function<void(std::shared_ptr<DailyRewardsUseCase>)> callback);
    static DailyRewardsUseCase::State loadRewardsData(brio::Root& root);
};

struct TimedRewardsFactory {
    static void build(brio::Root& root, std::function<void(std::shared_ptr<TimedRewardsUseCase>)> callback);
    static TimedRewardsUseCase::State loadRewardsData(brio::Root& root);
};

} // namespace useCases
