#pragma once

#include "game/view/vDayButton.h"

namespace useCases {
class DailyRewardsUseCase;
}

namespace game {

/// The seven days of the present cycle. A tap on the open one collects it, and its owner pays.
class vDayRewardGroup : public View {
public:
    /// Sent just before the day is collected.
    static constexpr brio::Message<DayReward> result{"dailyRewardButton"};

    /// The daily reward service must be ready.
    explicit vDayRewardGroup(Root& root);

    /// Makes the open day inert.
    void disable();

private:
    void addDay(const DayReward& day);
    void collect(const DayReward& day);

    useCases::DailyRewardsUseCase& service_;
    Ref<vDayButton> openDay_;
};

} // namespace game
