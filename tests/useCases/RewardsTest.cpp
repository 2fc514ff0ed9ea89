/*
 * Plays the daily rewards and the timed gifts through launches, quits, suspends and resets,
 * against a clock that the tests move by hand. A typical test takes a reward, moves the clock,
 * relaunches or resumes, and asks daily() and timed() what may be had now. Between launches the
 * state lives in two JSON files, rewardsData and timedRewardsData, which some tests write
 * themselves before launching.
 */
#include "RewardsFixture.h"
#include "engine/time/Date.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

using Rewards = RewardsFixture;

TEST_F(Rewards, TheDailyCycleRunsSevenDaysAndStartsOver) {
    launch();
    for (int collected = 0; collected < 9; ++collected) {
        // Gives days 1 to 7 and then 1 again: after 6 collections it is day 7, after 7 day 1. The
        // count isn't bounded by the week and ends at 9.
        const int today = collected % 7 + 1;
        ASSERT_FALSE(daily().hasCollectedToday());
        for (int day = 1; day <= 7; ++day)
            EXPECT_EQ(daily().isDayCollectible(day), day == today) << "day " << day << " after " << collected;
        daily().collectDay(today, [] {});
        EXPECT_EQ(daily().getDayCount(), collected + 1);
        clock.elapsed += 25h;
        launch();
    }
}

TEST_F(Rewards, OneDailyRewardIn24Hours) {
    launch();
    daily().collectDay(1, [] {});
    clock.start += 30min;
    // 23 hours and 30 minutes are left, and hours are rounded up; below, a last single minute
    // still shows as 1hr.
    EXPECT_EQ(daily().findTimeUntilReward(), "24hr");
    clock.start += 23h + 29min;
    EXPECT_EQ(daily().findTimeUntilReward(), "1hr");
    EXPECT_THAT([&] { daily().collectDay(2, [] {}); },
                ThrowsMessage<std::logic_error>(StrEq("Cannot collect a reward twice in a day")));
    EXPECT_EQ(daily().getDayCount(), 1);
    clock.start += 1min;
    EXPECT_FALSE(daily().hasCollectedToday());
    clock.start -= 100h;
    EXPECT_TRUE(daily().hasCollectedToday()) << "setting the date back earns nothing";
}

TEST_F(Rewards, AGapOfMoreThanTwoDaysEndsTheCycle) {
    launch();
    daily().collectDay(1, [] {});
    quitFor(47h);
    EXPECT_TRUE(daily().isDayCollected(1));
    // The gap counts from the collection and not from the last launch: 47 + 2 hours make 49, more
    // than two days, though neither absence is that long.
    quitFor(2h);
    EXPECT_TRUE(daily().isDayCollectible(1));
    EXPECT_EQ(daily().getDayCount(), 0);
}

TEST_F(Rewards, GiftsShrinkAndTheirWaitsGrowEvenWhenTheGameIsKilledAfterEach) {
    // One row for each gift in turn, with the wait that follows it. The last two rows are alike,
    // as the wait stops growing, and waits of 1 and 3 minutes bring no notification.
    const struct {
        int coins;
        std::chrono::minutes wait;
        const char* waitText;
        bool notifies;
    } gifts[] = {{500, 1min, "00:01:00", false}, {400, 3min, "00:03:00", false},  {300, 30min, "00:30:00", true},
                 {200, 60min, "01:00:00", true}, {200, 360min, "06:00:00", true}, {200, 360min, "06:00:00", true}};
    launch();
    for (const auto& gift : gifts) {
        ASSERT_TRUE(timed().shouldGiveGift());
        EXPECT_EQ(timed().getNextRewardAmount(), gift.coins);
        timed().giveGift([] {});
        EXPECT_EQ(timed().getNextTierTime(), gift.waitText);
        EXPECT_EQ(timed().getFormattedTimeToNextGift(), gift.waitText);

        // Fixed before the relaunch, so that any time the launch takes on the clock doesn't shift
        // the moment tested: 1 ms before it there is no gift.
        const Instant due = clock.now() + gift.wait;
        launch();
        EXPECT_EQ(root->data.get(useCases::keys::notifyGiftID).has_value(), gift.notifies);
        clock.start += due - 1ms - clock.now();
        EXPECT_FALSE(timed().shouldGiveGift());
        clock.start += 1ms;
    }
}

TEST_F(Rewards, ANewGiftNotificationReplacesTheOld) {
    launch();
    timed().setWaitTier(5);
    timed().giveGift([] {});
    timed().giveGift([] {});
    desktop->settle();
    const Json pending = Json::parse(*runtime.files.read("services/notifications.json", Folder::documents))["pending"];
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["alert"], "A free gift is waiting for you!");
    EXPECT_EQ(pending[0]["due"], formatDate(clock.now() + 6h));
}

TEST_F(Rewards, AnAbsenceOfMoreThanADayCostsOneTier) {
    launch();
    timed().setWaitTier(3);
    // 23 hours cost nothing; 500 hours, though many days, cost one tier just as 25 do; and tier 1
    // is the floor.
    for (const auto& [absence, tier] : {std::pair{23h, 3}, {500h, 2}, {25h, 1}, {25h, 1}}) {
        quitFor(absence);
        EXPECT_EQ(timed().getWaitTier(), tier);
    }
}

TEST_F(Rewards, LeavingBeforeTheTimeArrivesKeepsTheStoredTier) {
    launch();
    timed().giveGift([] {});
    beginLaunch();
    // The suspend must come while the launch is unfinished, when saving default values would wipe
    // out tier 2 and the running wait.
    EXPECT_FALSE(isComplete());
    runtime.send(SystemEvent::suspend);
    quitFor(0h);
    EXPECT_EQ(timed().getWaitTier(), 2);
    EXPECT_FALSE(timed().shouldGiveGift());
}

TEST_F(Rewards, ADataResetClearsBothEvenBeforeTheTimeArrives) {
    const auto isFresh = [&] {
        return !daily().hasCollectedToday() && daily().isDayCollectible(1) && daily().getDayCount() == 0 &&
               timed().shouldGiveGift() && timed().getWaitTier() == 1;
    };
    launch();
    for (const bool early : {false, true}) {
        daily().collectDay(1, [] {});
        timed().giveGift([] {});
        if (early)
            beginLaunch();
        root->data.reset();
        step();
        EXPECT_TRUE(isFresh());
        launch();
        EXPECT_TRUE(isFresh());
    }
}

TEST_F(Rewards, AFileThatMakesNoSenseCountsAsEmpty) {
    // One sound value doesn't save a file: the count of 3 beside a bad date is dropped, and so is
    // tier 3 beside a number in place of a date.
    const std::pair<const char*, const char*> files[] = {
        {"\x01garbage", "\x01garbage"},
        {R"({"count": -1, "days": [true, false, false, false, false, false, false]})", R"({"waitTier": 99})"},
        {R"({"count": 3, "days": [true]})", R"({"waitTier": 2.5})"},
        {R"({"count": 3, "lastTimeCollected": "yesterday"})", R"({"waitTier": 3, "timeToNextGift": 7})"},
        {"[1, 2]", R"({"waitTier": "high"})"}};
    for (const auto& [dailyFile, timedFile] : files) {
        // Lets the previous launch finish its saving first, or a late write could replace the file
        // planted below.
        if (root)
            root->data.settle();
        ASSERT_FALSE(runtime.files.write("rewardsData", dailyFile, Folder::documents));
        ASSERT_FALSE(runtime.files.write("timedRewardsData", timedFile, Folder::documents));
        launch();
        EXPECT_TRUE(daily().getDayCount() == 0 && daily().isDayCollectible(1)) << dailyFile;
        EXPECT_TRUE(timed().getWaitTier() == 1 && timed().shouldGiveGift()) << timedFile;
    }
}

TEST_F(Rewards, ACollectionInTheFutureCountsAsNow) {
    launch();
    clock.start += 8760h;
    daily().collectDay(1, [] {});
    runtime.send(SystemEvent::exit);
    clock.start -= 8760h;
    launch();
    EXPECT_EQ(daily().findTimeUntilReward(), "24hr");
    clock.start += 24h;
    EXPECT_TRUE(daily().isDayCollectible(2));
    EXPECT_EQ(daily().getDayCount(), 1);
}

TEST_F(Rewards, AFullWeekIsAFinishedCycle) {
    // 25 hours is enough for a new reward and too short to be a gap, so it is the seven collected
    // days that end this cycle. The count of 13 stays, where a gap would set it to 0.
    const Json file{
        {"days", std::vector<bool>(7, true)}, {"count", 13}, {"lastTimeCollected", formatDate(clock.now() - 25h)}};
    ASSERT_FALSE(runtime.files.write("rewardsData", file.dump(), Folder::documents));
    launch();
    EXPECT_TRUE(daily().isDayCollectible(1));
    EXPECT_EQ(daily().getDayCount(), 13);
}

TEST_F(Rewards, NoGiftWaitsLongerThanItsTiersWaitFromNow) {
    // A tier's bound is the wait of the gift that led to it: tier 3 follows the second gift, with
    // its 3 minutes, and tier 1 follows none.
    const std::pair<int, const char*> tiers[] = {{1, "00:00:00"}, {3, "00:03:00"}, {6, "06:00:00"}};
    for (const auto& [tier, wait] : tiers) {
        if (root)
            root->data.settle();
        const Json file{{"waitTier", tier}, {"timeToNextGift", formatDate(clock.now() + 8760h)}};
        ASSERT_FALSE(runtime.files.write("timedRewardsData", file.dump(), Folder::documents));
        launch();
        EXPECT_EQ(timed().getFormattedTimeToNextGift(), wait) << tier;
    }
    clock.start += 6h;
    EXPECT_TRUE(timed().shouldGiveGift());
}

TEST_F(Rewards, AClockSetBackDuringASuspendHoldsNoRewardBackFromTheResumeOn) {
    launch();
    timed().setWaitTier(5);
    timed().giveGift([] {});
    daily().collectDay(1, [] {});
    runtime.send(SystemEvent::suspend);
    clock.start -= 8760h;
    runtime.send(SystemEvent::resume);
    EXPECT_EQ(timed().getFormattedTimeToNextGift(), "06:00:00");
    EXPECT_EQ(daily().findTimeUntilReward(), "24hr");

    runtime.send(SystemEvent::suspend);
    // Returns to the time before the first suspend, a year after the set-back. Day 2 is still
    // next, although so long a gap across a quit would end the cycle.
    clock.start += 8760h;
    runtime.send(SystemEvent::resume);
    EXPECT_TRUE(timed().shouldGiveGift()) << "a bound is kept, and doesn't move with the clock";
    EXPECT_FALSE(daily().hasCollectedToday());
    EXPECT_TRUE(daily().isDayCollectible(2));
}

TEST_F(Rewards, TheGiftsCountdownShowsTheRealTimeLeft) {
    launch();
    timed().setWaitTier(5);
    timed().giveGift([] {});
    // Goes back by 40:57:39, which added to the 6 hours of the wait gives 46:57:39.
    clock.start -= 41h - 2min - 21s;
    EXPECT_EQ(timed().getFormattedTimeToNextGift(), "46:57:39") << "the clock was set back in play, with no resume";
    clock.start += 46h + 57min + 39s - 1ms;
    EXPECT_EQ(timed().getFormattedTimeToNextGift(), "00:00:00");
    EXPECT_FALSE(timed().shouldGiveGift());
    clock.start += 1ms;
    EXPECT_TRUE(timed().shouldGiveGift());
    clock.start += 1h;
    EXPECT_EQ(timed().getFormattedTimeToNextGift(), "00:00:00") << "a gift that is due doesn't count round the day";
}
