#include "RewardsFixture.h"
#include "brio/bus/namespaces.h"
#include "brio/store/Data.h"
#include "support/FullDisk.h"
#include "useCases/receipts.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

namespace {

class Receipts : public RewardsFixture {
protected:
    using Files = std::map<std::string, std::string>;

    /// A reward that changes a file of its own, and how the service tells whether it was taken.
    struct Reward {
        const char* name;
        std::string_view file;
        std::function<void(std::function<void()>)> give;
        std::function<void(bool taken)> expectTaken;
        /// Until it can be taken again after a reset.
        Duration wait;
    };

    std::vector<Reward> rewards() {
        return {{"gift", useCases::TimedRewardsUseCase::file, [this](auto record) { timed().giveGift(record); },
                 [this](bool taken) {
                     EXPECT_EQ(timed().getWaitTier(), taken ? 2 : 1);
                     EXPECT_EQ(timed().shouldGiveGift(), !taken);
                 },
                 1h},
                {"day", useCases::DailyRewardsUseCase::file, [this](auto record) { daily().collectDay(1, record); },
                 [this](bool taken) {
                     EXPECT_EQ(daily().isDayCollected(1), taken);
                     EXPECT_EQ(daily().getDayCount(), taken ? 1 : 0);
                 },
                 25h}};
    }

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

    /// The store and the reward file as a kill leaves them before `act` and after each of its saves, since the saves
    /// are renamed in the order they were made. `act` calls `watch` on each root that it makes.
    std::vector<Files> killsDuring(std::string_view rewardFile,
                                   const std::function<void(const std::function<void()>& watch)>& act) {
        const auto both = [&] { return files({brio::Data::storeFile, rewardFile}); };
        std::vector<Files> kills{both()};
        Scope watching(runtime.scheduler);
        act([&] {
            root->dispatcher.subscribe(watching, brio::DATA.save, [&](const brio::Target& saved) {
                if (saved.target == brio::Data::storeFile || saved.target == rewardFile)
                    kills.push_back(both());
            });
        });
        return kills;
    }

    void pay() { root->data.set(coins, root->data.get(coins) + amount); }
    bool holdsNoReceipt() {
        const Json stored = Json::parse(files({brio::Data::storeFile}).begin()->second);
        return root->data.get(useCases::keys::giftReceipt).empty() &&
               root->data.get(useCases::keys::dayReceipt).empty() && stored["giftReceipt"].empty() &&
               stored["dayReceipt"].empty();
    }

    static constexpr int amount = 500;
};

} // namespace

/// The order of the saves is what keeps a reward whole: the store's save that pays carries the receipt, the reward
/// file follows, and only then is the receipt dropped; the start that finds a receipt saves in the same order.
TEST_F(Receipts, AKillAfterAnySaveOfARewardOrOfTheNextStartPaysItOnceWithItsFileOrNotAtAll) {
    for (const Reward& reward : rewards()) {
        SCOPED_TRACE(reward.name);
        launch();
        const auto awardKills = killsDuring(reward.file, [&](const auto& watch) {
            watch();
            reward.give([this] { pay(); });
        });
        for (std::size_t award = 0; award < awardKills.size(); ++award) {
            restore(awardKills[award]);
            const auto startKills = killsDuring(reward.file, [&](const auto& watch) {
                beginLaunch();
                watch();
                step();
            });
            for (std::size_t start = 0; start < startKills.size(); ++start) {
                SCOPED_TRACE(
                    fmt::format("killed after save {} of the award and save {} of the next start", award, start));
                restore(startKills[start]);
                // Twice, so that what the first start settled is seen on the disk.
                for (int launches = 0; launches < 2; ++launches) {
                    launch();
                    const int paid = root->data.get(coins);
                    EXPECT_THAT(paid, AnyOf(0, amount));
                    reward.expectTaken(paid == amount);
                    if (award == 0 || award + 1 == awardKills.size()) {
                        EXPECT_EQ(paid, award == 0 ? 0 : amount);
                    }
                }
                EXPECT_TRUE(holdsNoReceipt());
            }
        }
        root->data.reset();
        clock.elapsed += reward.wait;
    }
}

TEST_F(Receipts, ARewardThatTheStoreCantSaveLeavesItsFileAsItWas) {
    for (const Reward& reward : rewards()) {
        SCOPED_TRACE(reward.name);
        launch();
        reward.give([this] { pay(); });
        const std::size_t fileSize = files({reward.file}).begin()->second.size();
        root->data.reset();
        clock.elapsed += reward.wait;

        launch();
        const Files before = files({reward.file});
        {
            // Room for the reward file, but not for the store's save, which holds the file's content as a receipt.
            const support::FullDisk full(fileSize);
            reward.give([this] { pay(); });
            runtime.send(SystemEvent::exit);
            root->data.settle();
        }
        EXPECT_EQ(files({reward.file}), before);
        launch();
        EXPECT_EQ(root->data.get(coins), 0);
        reward.expectTaken(false);
    }
}

/// The receipt of a gift, kept past the gift's own saves, would take its time of exit from the gift.
TEST_F(Receipts, AStaleReceiptNeverOverridesANewerFile) {
    launch();
    timed().setWaitTier(5);
    timed().giveGift([] {});
    // The clock set back in the settings, which suspend the game, brings the next gift nearer.
    runtime.send(SystemEvent::suspend);
    clock.start -= 1h;
    runtime.send(SystemEvent::resume);
    clock.start += 20h;
    quitFor(7h);
    EXPECT_EQ(timed().getWaitTier(), 6) << "an absence of 7 hours costs no tier";
}

TEST_F(Receipts, WaitForTheStoreAndGoWithAReset) {
    launch();
    const Files before = files({useCases::TimedRewardsUseCase::file, useCases::DailyRewardsUseCase::file});
    timed().giveGift([this] { pay(); });
    daily().collectDay(1, [this] { pay(); });
    // As a kill between the store's saves that pay and the reward files' would leave it.
    root->data.set(useCases::keys::giftReceipt, timed().table());
    root->data.set(useCases::keys::dayReceipt, daily().table());
    root->data.save();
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
