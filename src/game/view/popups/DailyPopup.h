#pragma once

#include "game/view/popups/PopupShell.h"
#include "game/view/vDayRewardGroup.h"

namespace game {

/// The week of daily rewards, with today's to be tapped. Its return button and the back key close it.
class DailyPopup : public View {
public:
    static constexpr auto result = vDayRewardGroup::result;

    explicit DailyPopup(Root& root);

    void open() { shell_.open(); }
    void close();

private:
    PopupShell shell_{root, *this};
    Ref<vDayRewardGroup> dailyRewardGroup_;
};

} // namespace game
