/*
 * Lays out the days of the present cycle and lets at most one of them be tapped. The constructor
 * gives the service its rewards table before addDay reads the labels back from it. A tap then goes
 * through collect to the service, whose callback tells the owner.
 */
#include "game/view/vDayRewardGroup.h"

#include "game/controller/Button.h"
#include "useCases/DailyRewardsUseCase.h"

namespace game {

namespace {

using Service = useCases::DailyRewardsUseCase;

constexpr int columns = 3;

Service::Labels labelsAfter(int collections) {
    if (collections < Service::daysInCycle)
        return {"50", "50", "100", "150", "200", "300", "Free Candidate!"};
    return {"300", "300", "300", "300", "300", "300", "Free Candidate!"};
}

} // namespace

vDayRewardGroup::vDayRewardGroup(Root& root) : View(root), service_(*root.context.getDailyRewardsUseCase()) {
    const int collections = service_.getDayCount();
    service_.setRewardsTable(labelsAfter(collections));
    // Rounds down to whole cycles: 9 collections with 7 days in a cycle give 7, so the titles run
    // from Day 8 to Day 14.
    const int base = collections - collections % Service::daysInCycle;
    for (int day = 1; day <= Service::daysInCycle; ++day)
        addDay({service_.findRewardStringByDay(day), day, base + day});
    anchorChildren = true;
}

void vDayRewardGroup::addDay(const DayReward& day) {
    using enum vDayButton::State;
    // Once a day is open, later ones stay off even if the service calls them collectible.
    const bool isOpen = !openDay_ && service_.isDayCollectible(day.day);
    const auto button = add<vDayButton>(day, service_.isDayCollected(day.day) ? claimed : isOpen ? on : off);

    // Day 5 gives column 1, row 1, and day 7 begins row 2.
    const int column = (day.day - 1) % columns, row = (day.day - 1) / columns;
    // The last day is as wide as a row.
    button->x =
        button->contentWidth() * (day.day == Service::daysInCycle ? 1.f / columns : 1.1f * static_cast<float>(column));
    button->y = button->contentHeight() * 1.1f * static_cast<float>(row);

    if (isOpen) {
        openDay_ = button;
        button->name = "DayRewardButton" + std::to_string(day.day);
        cButtonEnlarge(*button, onTap([this, day] { collect(day); }));
    }
}

void vDayRewardGroup::collect(const DayReward& day) {
    // Comes before the check, so the button is dead after one tap whether or not the day is
    // collected.
    disable();
    // The device's clock may have been put back since the popup opened.
    if (service_.hasCollectedToday())
        return;
    root.audio.sfx(SFX.dayReward);
    service_.collectDay(day.day, [&] { root.dispatcher.send(result, day); });
}

void vDayRewardGroup::disable() {
    // Stays null when no day was open.
    if (openDay_)
        buttonOf(*openDay_).delegate = nullptr;
}

} // namespace game
