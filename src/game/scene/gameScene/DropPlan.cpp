/*
 * Decides what falls next from the mission's rules and the counters in `GameStatus`. Power-ups are
 * spread over the goal at the start, and the rest is drawn as play goes on. `nextKind` asks in a
 * fixed order, so a due power-up comes before a pie, a trap or a chest, and debris falls when
 * nothing else is due.
 */
#include "game/scene/gameScene/DropPlan.h"

#include "game/constants.h"
#include "game/scene/gameScene/GameStatus.h"
#include "game/scene/gameScene/rules.h"

namespace game {

namespace {

/// The tutorial step that introduces the chest.
constexpr int chestStep = 9;
constexpr int chestGap = 3;

} // namespace

DropPlan::DropPlan(const Mission& mission, GameStatus& status, engine::Random& random, std::optional<int> tutorialStep)
    : mission_(mission), status_(status), random_(random), tutorialStep_(tutorialStep) {
    planPowerUps();
    pickDelaySequence(mission.start_sequence);
}

void DropPlan::planPowerUps() {
    const auto partOfGoal = [this](double share) { return static_cast<int>(share * mission_.goal); };
    // With a goal of 40, `early` 0.25 and `late` 0.5 plan it between 10 and 20. The plan points
    // into the mission's pools, so the mission must outlive it.
    for (const PowerUpSpec& spec : mission_.powerups) {
        const PowerUpRecord& power = random_.pick(spec.pool);
        powerUpPlan_.push_back({random_.between(partOfGoal(spec.early), partOfGoal(spec.late)), &power});
    }
}

void DropPlan::pickDelaySequence(int start) {
    // `start` counts from 1; 0 means a random sequence.
    delayList_ = (start > 0 ? mission_.sequences.at(start - 1) : random_.pick(mission_.sequences)).times;
}

engine::Duration DropPlan::nextDelay() {
    // A random delay separates two sequences: {500, -800} gives 500, then 800 with a forced trap,
    // then one random delay before the next sequence.
    if (delayList_.empty()) {
        pickDelaySequence();
        return engine::Duration(random_.between(mission_.spawn_time_min, mission_.spawn_time_max));
    }
    const int delay = delayList_.front();
    delayList_ = delayList_.subspan(1);
    if (delay < 0)
        status_.forceTrapDrop = true;
    return engine::Duration(std::abs(delay));
}

DropKind DropPlan::nextKind(bool hasShield) {
    if (powerUpDue(hasShield))
        return DropKind::powerUp;
    if (collectDue())
        return DropKind::pie;
    if (trapDue())
        return DropKind::trap;
    return chestDue() ? DropKind::chest : DropKind::debris;
}

bool DropPlan::powerUpDue(bool hasShield) {
    if (mission_.game_mode == GameMode::points)
        return false;
    // A goal of 30 with 22 left is a progress of 8.
    const int progress = mission_.goal - status_.survivalTimeLeft.value_or(status_.objectRemaining);
    for (auto planned = powerUpPlan_.begin(); planned != powerUpPlan_.end(); ++planned) {
        // One whose power is still on holds up those behind it.
        if (planned->power->type == Power::bubble ? hasShield : status_.doublePoints)
            return false;
        if (planned->index <= progress) {
            status_.givePowerUp = planned->power;
            powerUpPlan_.erase(planned);
            return true;
        }
    }
    return false;
}

bool DropPlan::collectDue() {
    // Below the least gap no pie comes, at the greatest it must: with 3 and 6, a gap of 3 to 5
    // leaves it to chance.
    const int gap = status_.debrisSinceCollect;
    return mission_.game_mode == GameMode::collect && status_.objectRemaining > 0 && gap >= mission_.collect_gap_min &&
           (gap >= mission_.collect_gap_max || chance(random_, mission_.collect_chance));
}

bool DropPlan::trapDue() {
    if (status_.canForceTrap())
        return true;
    const int gap = status_.debrisSinceTrap;
    return mission_.trap_chance > 0 && gap >= mission_.trap_gap_min &&
           (gap >= mission_.trap_gap_max || chance(random_, mission_.trap_chance));
}

bool DropPlan::chestDue() {
    if (tutorialStep_ && *tutorialStep_ < chestStep)
        return false;
    // An empty step equals no number, so only the tutorial gets this certain chest.
    if (tutorialStep_ == chestStep && status_.debrisSinceCollect > 1 && status_.chests < 1)
        return true;
    return status_.debrisSinceCollect >= chestGap && status_.chests < CHEST_LIMIT && chance(random_, CHEST_CHANCE);
}

} // namespace game
