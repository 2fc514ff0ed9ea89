/*
 * Runs the cycle of missions in a visit, from choice to outcome. `prepareMission` picks and tunes
 * one, `beginMission` shows its card, and `startMission` shows the banner before objects fall.
 * `endMission` then leads to `winMission`, whose timer goes on to `nextMissionOrBonus` and so
 * round again, or emits `failed`. The stages share `visit_.mission` and `visit_.status`, so a
 * mission must be chosen before the rest can run.
 */
#include "game/scene/gameScene/Missions.h"

#include "game/scene/gameScene/BonusMode.h"
#include "game/scene/gameScene/PlayField.h"
#include "game/scene/gameScene/Scenery.h"
#include "game/scene/gameScene/Spawner.h"
#include "game/scene/gameScene/TutorialCard.h"
#include "game/view/vCoinPanel.h"
#include "game/view/vHud.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr Duration openingFade = 500ms;
/// How long a banner has the field to itself.
constexpr Duration bannerTime = 2000ms;

/// Empty for the mode that has no banner.
std::string_view bannerOf(GameMode mode) {
    switch (mode) {
    case GameMode::hits:
        return "mission_objects";
    case GameMode::zone:
        return "mission_zone";
    case GameMode::collect:
        return "mission_pies";
    case GameMode::survival:
        return "mission_survive";
    default:
        return {};
    }
}

/// The ranks gained in all states together.
double campaignProgress(Root& root) {
    const keys::NumberMap ranks = root.data.get(keys::campaignProgress);
    double gained = 0;
    for (const auto& [state, rank] : ranks)
        if (root.campaign().us_states.contains(state))
            gained += rank - 1.0;
    return gained;
}

} // namespace

Missions::Missions(Visit& visit)
    : visit_(visit), modeBag_({GameMode::hits, GameMode::survival, GameMode::zone, GameMode::collect}) {
    visit.on(GAME.collect, [this] {
        countProgress(1);
        endIfOver();
    });
    visit.on(GAME.gameOver, [this] {
        // Set before the mission ends, so that whoever listens to `failed` already finds the hero
        // dead.
        visit_.status.dead = true;
        endMission(Outcome::gameOver);
    });
}

void Missions::openVisit() {
    // Must come first, because `chooseMission` sets the `inTutorial` that is tested below. Step 1
    // of the tutorial still opens with the bonus mode; a visit that resumes at step 2 goes
    // straight to its mission.
    prepareMission();
    visit_.scope.to(*visit_.dimmer, {.time = openingFade, .alpha = 0});
    if (!visit_.inTutorial || tutorialStep() == 1) {
        visit_.bonusState = BonusState::start;
        visit_.steps.after(openingFade, [this] { visit_.bonusMode->openWithBonus(); });
    } else {
        visit_.steps.after(openingFade, [this] { beginMission(); });
    }

    // The minute that has begun counts.
    ++visit_.status.sessionMins;
    visit_.minuteTimer = visit_.steps.every(1min, [this] { ++visit_.status.sessionMins; });
}

int Missions::tutorialStep() const {
    // A stored 0 counts as step 1, so the first `payOut` of the tutorial stores 2.
    return std::max(1, visit_.root.data.get(keys::tutorialStep));
}

void Missions::nextMissionOrBonus() {
    Root& root = visit_.root;
    visit_.field->hudBanner->alpha = 0;
    if (visit_.inTutorial) {
        root.trackHelp.setSeenHelp(false);
        // `payOut` has already moved the step on. After the last one it stands at `tutorialSteps`
        // + 1, and the tutorial is over.
        visit_.inTutorial = tutorialStep() <= tutorialSteps;
    }
    // `startMission` leaves the state at `none`, so a won mission is counted here. In another
    // state, as after a bonus mode, the count stays.
    if (visit_.bonusState == BonusState::none)
        ++visit_.status.modeCount;

    // With a count of 1 at the start and a `bonus` of 4, the third win brings the count to 4 and
    // the bonus mode is due.
    if (!visit_.inTutorial && root.campaign().sizeClassOf(visit_.stateKey).bonus <= visit_.status.modeCount)
        return visit_.bonusMode->startBonusMode();
    visit_.steps.after(1000ms, [this] {
        prepareMission();
        beginMission();
    });
}

void Missions::payOut() {
    Root& root = visit_.root;
    root.dispatcher.send(GAME.treasure);
    // The chests and coins owe their payout from now on, so the tutorial's step is saved with it.
    if (visit_.inTutorial) {
        root.data.set(keys::tutorialStep, tutorialStep() + 1);
        root.data.save();
    }
}

void Missions::prepareMission() {
    // Read before `chooseMission`, whose draw changes the bag.
    const bool locationDue = modeBag_.isEmpty();
    visit_.spawner->stop();
    chooseMission();
    applyTuning();
    resetMission();
    if (locationDue)
        visit_.scenery->changeLocation();
    visit_.hud->sweetTxt->alpha = 0;
}

void Missions::chooseMission() {
    Root& root = visit_.root;
    const SizeClass& size = root.campaign().sizeClassOf(visit_.stateKey);
    // The tutorial draws too, since it is the bag that paces the changes of location.
    const GameMode mode =
        modeBag_.draw(root.random, visit_.mission ? std::optional(visit_.mission->game_mode) : std::nullopt);
    // Works on the score record as the last mission left it, since `resetMission` clears the
    // per-mission part later. The new level then decides which mission names can be picked.
    visit_.visitLevel = raiseVisitLevel(visit_.visitLevel, size, visit_.status);

    visit_.inTutorial = tutorialStep() <= tutorialSteps;
    if (visit_.inTutorial) {
        visit_.levelId = tutorialMissionName(tutorialStep());
    } else {
        const auto names = missionNames(size, visit_.visitLevel, mode);
        visit_.levelId = root.random.pick(names);
    }
    visit_.mission = &visit_.data.mission(visit_.levelId);
    root.trackHelp.setLastLevel(visit_.levelId);
}

void Missions::applyTuning() const {
    Root& root = visit_.root;
    const Mission& mission = *visit_.mission;
    root.constants.override(SPEED_MULTIPLIER, mission.speed_multiplier);
    root.constants.override(OBJECT_MIN_SPEED, visit_.data.objectData.minimumSpeed(campaignProgress(root)));
    if (mission.game_mode != GameMode::zone)
        return;
    // The band stays where it is for the missions that follow.
    root.constants.override(SWEETSPOT_MIN, mission.sweetspot_min);
    root.constants.override(SWEETSPOT_MAX, mission.sweetspot_max);
    // `sweetspot_min` is a share of the screen's height: 0.75 on a height of 480 puts the line at
    // 360.
    root.constants.override(ZONE_Y, root.screenHeight * mission.sweetspot_min);
    visit_.field->moveZoneLine(static_cast<float>(root.constants[ZONE_Y]));
}

void Missions::resetMission() {
    const Mission& mission = *visit_.mission;
    const GameMode mode = mission.game_mode;
    GameStatus& status = visit_.status;
    // Keeps the score but takes it as the new `lastScore`, so `levelScore` begins at 0. It also
    // clears `done`, without which `endMission` would ignore this mission.
    status.levelReset(mission.trap_gap_min, mission.collect_gap_min);
    status.objectTotal = mission.debris_limit;
    status.objectRemaining = mode == GameMode::points ? status.objectTotal : mission.goal;
    visit_.spawner->planMission();

    vHud& hud = *visit_.hud;
    hud.survivalBkg->alpha = mode == GameMode::survival;
    hud.collectBkg->alpha = mode == GameMode::collect;
    hud.hitsBkg->alpha = mode != GameMode::survival && mode != GameMode::collect;
    hud.targetInfo->alpha = mode == GameMode::points;
    hud.multiplierTxt->setText("");
    hud.remainingAmt->setText(status.objectRemaining);
    hud.remainingTxt->setText(mission.goal);
}

void Missions::beginMission() {
    visit_.root.dispatcher.send(GAME.init);
    visit_.hud->goalInfo->alpha = 1;
    visit_.logMissionEvent("Start Mission");
    // A count of 0 changes no progress and just writes the text, such as "0/5" for a goal of 5. A
    // survival mission shows seconds in that place instead.
    if (visit_.mission->game_mode != GameMode::survival)
        countProgress();
    visit_.tutorial->showBefore(visit_.inTutorial, [this] { startMission(); });
}

void Missions::startMission() {
    visit_.bonusState = BonusState::none;
    visit_.field->showBanner(bannerOf(visit_.mission->game_mode));
    visit_.coinPanel->show(false);
    visit_.root.data.save();

    visit_.steps.after(bannerTime, [this] {
        visit_.resumeTimers();
        if (visit_.mission->game_mode == GameMode::survival) {
            // `survivalTick` dereferences this optional, so it needs its value first. The clock
            // starts together with the spawner, and the banner's two seconds don't count.
            visit_.status.survivalTimeLeft = visit_.mission->goal;
            survivalTick();
        }
        visit_.spawner->start();
    });
}

void Missions::survivalTick() {
    int& secondsLeft = *visit_.status.survivalTimeLeft;
    visit_.hud->remainingAmt->setText(secondsLeft);
    // A goal of 3 shows 3, 2, 1 and 0, a second apart, and leaves the value at -1. That ends the
    // chain of timers.
    if (--secondsLeft >= 0)
        visit_.survivalTimer = visit_.steps.after(1s, [this] { survivalTick(); });
}

void Missions::countProgress(int count) {
    int& remaining = visit_.status.objectRemaining;
    // Once the goal is reached, further objects don't count, and the HUD keeps its last text.
    if (remaining <= 0)
        return;
    remaining -= count;
    // Counts upwards for the player: with a goal of 5 and 3 remaining, it reads "2/5".
    if (const Mission& mission = *visit_.mission; mission.game_mode != GameMode::points)
        visit_.hud->remainingAmt->setText(fmt::format("{}/{}", mission.goal - remaining, mission.goal));
}

bool Missions::endIfOver() {
    const auto outcome = missionOutcome(*visit_.mission, visit_.status);
    if (outcome)
        endMission(*outcome);
    return outcome.has_value();
}

void Missions::endMission(Outcome outcome) {
    // A mission can be ended from several places, and the first outcome stands. A hero crushed
    // after a win doesn't turn it into a failure.
    if (std::exchange(visit_.status.done, true))
        return;
    visit_.spawner->stop();
    visit_.field->showZoneLine(PlayField::ZoneLine::hidden);
    if (outcome == Outcome::levelComplete)
        winMission();
    else
        failed.emit();
}

void Missions::winMission() {
    visit_.field->showAccomplished();
    visit_.status.lastScore = visit_.status.score;
    payOut();
    // `nextMissionOrBonus` waits another second before a mission, so the next one is prepared
    // three seconds after the win.
    visit_.steps.after(bannerTime, [this] { nextMissionOrBonus(); });
    visit_.logMissionEvent("Won Mission");

    // The survival clock is dropped, as `startMission` sets up a new one. The other two belong to
    // the visit and are paused, which keeps the time they have run.
    visit_.survivalTimer.cancel();
    visit_.doublePointsTimer.pause();
    visit_.minuteTimer.pause();
}

} // namespace game
