/*
 * Checks the rules of play as plain objects and functions: scoring, mission choice and outcome,
 * treasure, and the order of drops. Random sources have fixed seeds, so a run can be repeated. In
 * the drop tests the plan and the fixture share one GameStatus: its counts steer the plan's next
 * choice, and the fixture updates them after each drop, so a wrong count would change the drops
 * that follow.
 */
#include "game/scene/gameScene/DropPlan.h"
#include "game/scene/gameScene/GameStatus.h"
#include "game/scene/gameScene/ShuffleBag.h"
#include "game/scene/gameScene/rules.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using namespace game;
using enum DropKind;
using testing::ElementsAre;

TEST(GameStatus, MultipliesPendingPointsAndKeepsTheVisitAcrossMissions) {
    GameStatus status(5, 5);
    status.setPoints(120, true);
    status.addMulti();
    status.addMulti();
    status.doublePoints = true;
    status.updateScore();
    // Two calls of addMulti raise the factor from 1 to 3, and doublePoints doubles it: 120 * 3 * 2
    // = 720.
    EXPECT_EQ(status.points, 720);
    EXPECT_EQ(status.levelScore(), 720);

    status.stopped = 9;
    status.dead = true;
    status.levelReset(2, 3);
    // levelScore starts again from the score at the reset, so it is 0 while the score of 720 and
    // the stopped count of 9 remain.
    EXPECT_EQ(std::tuple(status.score, status.stopped, status.levelScore()), std::tuple(720, 9, 0));
    EXPECT_TRUE(status.isMissionRunning() && !status.hasMulti() && !status.doublePoints);
}

TEST(ShuffleBag, DealsEverythingInEachRoundAndNothingTwiceInARow) {
    engine::Random random(1);
    ShuffleBag<int> bag({1, 2, 3, 4});
    std::optional<int> last;
    for (int round = 0; round < 100; ++round) {
        ASSERT_TRUE(bag.isEmpty());
        std::set<int> dealt;
        for (int i = 0; i < 4; ++i) {
            const int drawn = bag.draw(random, last);
            // `last` outlives the round, so the first draw of a round is compared with the final
            // one of the round before.
            ASSERT_NE(drawn, std::exchange(last, drawn));
            dealt.insert(drawn);
        }
        ASSERT_EQ(dealt.size(), 4U);
    }
}

TEST(PlayRules, TheLevelRisesOneAtATimeAndOffersTheMissionsInRange) {
    const SizeClass size{{{100, 1, 2, {"a"}}, {200, 2, 3, {"b", "c"}}, {300, 3, 5}, {400, 4, 5}, {500, 5, 5}}};
    // Reaching the goal is enough, 100 at level 1, but even 9999 points raise the level by just
    // one. Level 5 is the last and stays.
    for (const auto& [level, score, raised] :
         {std::tuple(1, 99, 1), {1, 100, 2}, {1, 9999, 2}, {2, 199, 2}, {5, 9999, 5}}) {
        GameStatus status(0, 0);
        status.score = score;
        EXPECT_EQ(raiseVisitLevel(level, size, status), raised) << level << " " << score;
    }
    // Both ends of a level's range count: "a", listed for 1 to 2, is still offered at 2 and gone
    // at 3.
    EXPECT_THAT(missionNames(size, 2, GameMode::hits), ElementsAre("a", "b", "c"));
    EXPECT_THAT(missionNames(size, 3, GameMode::hits), ElementsAre("b", "c"));
}

TEST(PlayRules, EachModeEndsByItsOwnGoal) {
    const auto outcome = [](GameMode mode, int remaining, std::optional<int> seconds = {}, int score = 0) {
        GameStatus status(0, 0);
        status.objectRemaining = remaining;
        status.survivalTimeLeft = seconds;
        status.score = score;
        return missionOutcome({.game_mode = mode, .goal = 10}, status);
    };
    EXPECT_EQ(outcome(GameMode::hits, 1), std::nullopt);
    EXPECT_EQ(outcome(GameMode::zone, 0), Outcome::levelComplete);
    EXPECT_EQ(outcome(GameMode::survival, 10, 0), std::nullopt);
    // Second 0 is still played; the mission is complete once the time falls below it.
    EXPECT_EQ(outcome(GameMode::survival, 10, -1), Outcome::levelComplete);
    EXPECT_EQ(outcome(GameMode::points, 1, {}, 9), std::nullopt);
    EXPECT_EQ(outcome(GameMode::points, 1, {}, 10), Outcome::levelComplete);
    EXPECT_EQ(outcome(GameMode::points, 0, {}, 9), Outcome::gameOver);
}

TEST(PlayRules, PointsGrowDownTheScreenAndTreasureFollowsItsWeights) {
    EXPECT_EQ(hitPoints(667, 1334), 250);
    EXPECT_LT(hitPoints(-1, 1334), 0);

    const TreasureTable table{{{1, "coin", 0}, {3, "coin", 1}}};
    engine::Random random(1);
    int heavy = 0;
    for (int i = 0; i < 4000; ++i)
        heavy += drawTreasure(table, random).value;
    // Weights of 1 and 3 give the value 1 in three draws out of four, about 3000 of 4000.
    EXPECT_NEAR(heavy, 3000, 100);
}

struct Drops : testing::Test {
    /// Keeps the status's counts as the spawner does.
    std::vector<DropKind> next(int count, bool hasShield = false) {
        // The plan is built at the first call, so a test can set up the mission and the step
        // before it. A later change of the step needs plan.reset().
        if (!plan) {
            status.levelReset(mission.trap_gap_min, mission.collect_gap_min);
            status.objectRemaining = mission.goal;
            plan.emplace(mission, status, random, tutorialStep);
        }
        std::vector<DropKind> kinds;
        while (std::ssize(kinds) < count) {
            delays.push_back(plan->nextDelay().count());
            const DropKind kind = kinds.emplace_back(plan->nextKind(hasShield));
            // A trap starts its count again, debris adds one, and the other kinds leave it alone.
            status.debrisSinceTrap = kind == trap ? 0 : status.debrisSinceTrap + (kind == debris);
            status.debrisSinceCollect = kind == pie || kind == chest ? 0 : status.debrisSinceCollect + (kind == debris);
            status.chests += kind == chest;
        }
        return kinds;
    }

    Mission mission{.goal = 10, .sequences = {{{300}}}, .spawn_time_min = 900, .spawn_time_max = 900};
    std::optional<int> tutorialStep = 2;
    GameStatus status{0, 0};
    engine::Random random{1};
    std::optional<DropPlan> plan;
    std::vector<double> delays;
};

TEST_F(Drops, AForcedTrapWaitsBehindAPowerUpAndASequenceEndsInARest) {
    mission.sequences = {{{100}}, {{-800, 400}}};
    mission.start_sequence = 2;
    mission.powerups = {{{PowerUpRecord()}, 0, 0}};
    EXPECT_THAT(next(3), ElementsAre(powerUp, trap, debris));
    // The first delay, -800, calls for a trap and lasts 800, but the power-up takes that drop and
    // the trap comes with the next. The sequence is then over, and the rest is the spawn time of
    // 900.
    EXPECT_THAT(delays, ElementsAre(800, 400, 900));
}

TEST_F(Drops, APowerUpWaitsForItsProgressAndForItsPowerToWearOff) {
    mission.powerups = {{{PowerUpRecord()}, 0.5, 0.5}};
    EXPECT_THAT(next(1), ElementsAre(debris));
    status.objectRemaining = 5;
    EXPECT_THAT(next(1, true), ElementsAre(debris));
    // Due since half the goal was reached, the power-up was held back by the shield; it now comes
    // once.
    EXPECT_THAT(next(2), ElementsAre(powerUp, debris));
}

TEST_F(Drops, PiesAndTrapsKeepTheirGapsAndMayOpenAMission) {
    mission.game_mode = GameMode::collect;
    mission.collect_gap_min = 1;
    mission.collect_gap_max = 3;
    mission.trap_chance = 1.1;
    mission.trap_gap_min = 2;
    mission.trap_gap_max = 9;
    // The counts start at the minimum gaps, so a trap may open the mission. At the fourth drop the
    // trap's gap of 2 is met again, but the pie count has reached its maximum, 1 + 2 debris = 3,
    // so the pie goes first and the trap follows.
    EXPECT_THAT(next(8), ElementsAre(trap, debris, debris, pie, trap, debris, debris, trap));
}

TEST_F(Drops, NoChestComesBeforeItsTutorialStepAndNeverMoreThanTwo) {
    EXPECT_EQ(std::ranges::count(next(2000), chest), 0);

    plan.reset();
    tutorialStep = 9;
    EXPECT_THAT(next(3), ElementsAre(debris, debris, chest));
    // Together with the chest among the three drops above, this makes two.
    EXPECT_EQ(std::ranges::count(next(2000), chest), 1);
}

} // namespace
