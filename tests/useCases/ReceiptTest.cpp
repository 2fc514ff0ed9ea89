#include "RewardsFixture.h"
#include "brio/store/Data.h"
#include "useCases/receipts.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

namespace {

/// Where a kill lands among the saves of a reward: the store's, which pays and carries the receipt, then the reward
/// file's, then at the next start the file's again and the store's that drops the receipt.
enum class Kill { beforeThePayment, betweenTheFiles, afterBoth, beforeTheReceiptIsDropped };

class Receipts : public RewardsFixture {
protected:
    using Files = std::map<std::string, std::string>;

    Files files(std::initializer_list<std::string_view> names) {
        root->data.settle();
        Files read;
        for (const auto name : names)
            read[std::string(name)] = runtime.files.read(name, Folder::documents).value();
        return read;
    }
    void restore(const Files& saved) {
        root->data.settle();
        for (const auto& [name, content] : saved)
            ASSERT_FALSE(runtime.files.write(name, content, Folder::documents));
    }

    /// Takes a reward of `amount` coins through `award`, kills the game at `kill` and launches again.
    void killDuring(Kill kill, std::string_view rewardFile, const std::function<void(std::function<void()>)>& award) {
        launch();
        const Files before = files({brio::Data::storeFile, rewardFile});
        award([&] { root->data.set(coins, root->data.get(coins) + amount); });
        const Files after = files({brio::Data::storeFile, rewardFile});
        if (kill == Kill::beforeThePayment)
            restore(before);
        if (kill == Kill::betweenTheFiles)
            restore({{std::string(rewardFile), before.at(std::string(rewardFile))}});
        if (kill == Kill::beforeTheReceiptIsDropped) {
            launch();
            restore({{std::string(brio::Data::storeFile), after.at(std::string(brio::Data::storeFile))}});
        }
        launch();
    }
    bool holdsNoReceipt() {
        root->data.settle();
        const Json stored = Json::parse(files({brio::Data::storeFile}).begin()->second);
        return root->data.get(useCases::keys::giftReceipt).empty() &&
               root->data.get(useCases::keys::dayReceipt).empty() && stored["giftReceipt"].empty() &&
               stored["dayReceipt"].empty();
    }

    static constexpr int amount = 500;
};

const std::pair<Kill, bool> kills[] = {{Kill::beforeThePayment, false},
                                       {Kill::betweenTheFiles, true},
                                       {Kill::afterBoth, true},
                                       {Kill::beforeTheReceiptIsDropped, true}};

} // namespace

TEST_F(Receipts, AKilledGiftIsPaidOnceWithItsTierOrNotAtAll) {
    for (const auto& [kill, paid] : kills) {
        SCOPED_TRACE(static_cast<int>(kill));
        killDuring(kill, useCases::TimedRewardsUseCase::file, [&](auto record) { timed().giveGift(record); });
        // Twice, so that what the first start settled is seen on the disk.
        for (int launches = 0; launches < 2; ++launches) {
            EXPECT_EQ(root->data.get(coins), paid ? amount : 0);
            EXPECT_EQ(timed().getWaitTier(), paid ? 2 : 1);
            EXPECT_EQ(timed().shouldGiveGift(), !paid);
            EXPECT_TRUE(holdsNoReceipt());
            launch();
        }
        root->data.reset();
        clock.elapsed += 1h;
    }
}

TEST_F(Receipts, AKilledDayIsPaidOnceWithItsDayOrNotAtAll) {
    for (const auto& [kill, paid] : kills) {
        SCOPED_TRACE(static_cast<int>(kill));
        killDuring(kill, useCases::DailyRewardsUseCase::file, [&](auto record) { daily().collectDay(1, record); });
        for (int launches = 0; launches < 2; ++launches) {
            EXPECT_EQ(root->data.get(coins), paid ? amount : 0);
            EXPECT_EQ(daily().isDayCollected(1), paid);
            EXPECT_EQ(daily().getDayCount(), paid ? 1 : 0);
            EXPECT_TRUE(holdsNoReceipt());
            launch();
        }
        root->data.reset();
        clock.elapsed += 25h;
    }
}

TEST_F(Receipts, WaitForTheStoreAndGoWithAReset) {
    launch();
    const Files before = files({useCases::TimedRewardsUseCase::file, useCases::DailyRewardsUseCase::file});
    const auto pay = [&] { root->data.set(coins, root->data.get(coins) + amount); };
    timed().giveGift(pay);
    daily().collectDay(1, pay);
    const Files paid = files({brio::Data::storeFile});

    restore(before);
    beginLaunch(false);
    step(3);
    EXPECT_FALSE(isComplete()) << "the receipts are in the store, which isn't loaded yet";
    runtime.send(SystemEvent::start);
    ASSERT_TRUE(isComplete());
    EXPECT_EQ(timed().getWaitTier(), 2);
    EXPECT_TRUE(daily().isDayCollected(1));
    EXPECT_EQ(root->data.get(coins), 2 * amount);

    restore(before);
    restore(paid);
    beginLaunch();
    root->data.reset();
    launch();
    EXPECT_EQ(timed().getWaitTier(), 1);
    EXPECT_TRUE(daily().isDayCollectible(1));
    EXPECT_TRUE(holdsNoReceipt());
}
