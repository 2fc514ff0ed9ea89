/*
 * Draws one day of the rewards on a panel picked by its state and by whether it ends the cycle.
 * The last day shows its reward as plain text, the others as a coin amount.
 */
#include "game/view/vDayButton.h"

#include "game/view/CoinAmount.h"
#include "useCases/DailyRewardsUseCase.h"

namespace game {

namespace {

std::string_view imageOf(vDayButton::State state, bool isLastDay) {
    // A claimed day looks the same whether it is the last or not.
    if (state == vDayButton::State::claimed)
        return "img/day_panel.png";
    if (state == vDayButton::State::on)
        return isLastDay ? "img/panel_day7_on.png" : "img/btn_reward.png";
    return isLastDay ? "img/panel_day7.png" : "img/panel_empty.png";
}

} // namespace

vDayButton::vDayButton(Root& root, const DayReward& day, State state) : View(root) {
    // Compares the day within the cycle, not dayNo: with 7 days in a cycle, "Day 14" is a last day
    // too.
    const bool isLastDay = day.day == useCases::DailyRewardsUseCase::daysInCycle;
    const float h = here().newImage(imageOf(state, isLastDay))->height();
    const std::string title = "Day " + std::to_string(day.dayNo);
    if (isLastDay) {
        here().newText(day.reward, cartonSix, 100)->y = 0.1f * h;
        here().newText(title, cartonSix, 75)->y = -0.18f * h;
    } else {
        add<CoinAmount>(day.reward)->y = 0.3f * h;
        here().newText(title, cartonSix, 80)->y = -0.3f * h;
    }
    setScale(0.7f);
}

} // namespace game
