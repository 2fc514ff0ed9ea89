#pragma once

#include "game/view/View.h"

namespace game {

struct DayReward {
    /// The day's label: on all days but the last, its coins.
    std::string reward;
    /// In the cycle, from 1 to 7.
    int day = 1;
    /// Over all cycles.
    int dayNo = 1;
};

/// One day of the daily rewards.
class vDayButton : public View {
public:
    enum class State { on, off, claimed };

    vDayButton(Root& root, const DayReward& day, State state);
};

} // namespace game
