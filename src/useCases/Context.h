#pragma once

#include <memory>

namespace useCases {

class DailyRewardsUseCase;
class TimedRewardsUseCase;

/// Holds the reward services, each for the rest of the run from the first time it is given. Until then a getter
/// gives null, and no reward is on offer.
class Context {
public:
    void setDailyRewardsUseCase(std::shared_ptr<DailyRewardsUseCase> service) {
        if (!daily_)
            daily_ = std::move(service);
    }
    DailyRewardsUseCase* getDailyRewardsUseCase() const { return daily_.get(); }

    void setTimedRewardsUseCase(std::shared_ptr<TimedRewardsUseCase> service) {
        if (!timed_)
            timed_ = std::move(service);
    }
    TimedRewardsUseCase* getTimedRewardsUseCase() const { return timed_.get(); }

private:
    std::shared_ptr<DailyRewardsUseCase> daily_;
    std::shared_ptr<TimedRewardsUseCase> timed_;
};

} // namespace useCases
