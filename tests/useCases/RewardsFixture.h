#pragma once

#include "brio/Root.h"
#include "desktop/services/Services.h"
#include "support/TestRuntime.h"
#include "useCases/Context.h"
#include "useCases/factories.h"
#include "useCases/notifications.h"
#include "useCases/receipts.h"

#include <gmock/gmock.h>

/// The reward services on a bare framework, launched as often as a test likes on the same files.
class RewardsFixture : public testing::Test, public support::TestRuntime {
protected:
    void TearDown() override { EXPECT_EQ(log.faults(), 0) << logged; }

    /// A run that is still going is killed, without a chance to save. The time's answer is yet to come, and with
    /// `loadStore` false the store's start too.
    void beginLaunch(bool loadStore = true) {
        context = {};
        root.reset();
        root.emplace(runtime, desktop.emplace(runtime).interfaces());
        auto declared = useCases::receiptDefaults();
        declared.emplace_back(useCases::keys::notifyGiftID, std::nullopt);
        declared.emplace_back(coins, 0);
        root->data.persist(std::move(declared));
        useCases::DailyRewardFactory::build(*root, [this](auto built) { context.setDailyRewardsUseCase(built); });
        useCases::TimedRewardsFactory::build(*root, [this](auto built) { context.setTimedRewardsUseCase(built); });
        if (loadStore)
            runtime.send(engine::SystemEvent::start);
    }
    void launch() {
        beginLaunch();
        step();
        ASSERT_TRUE(isComplete());
    }
    void quitFor(engine::Duration absence) {
        runtime.send(engine::SystemEvent::exit);
        clock.elapsed += absence;
        launch();
    }

    bool isComplete() const { return context.getDailyRewardsUseCase() && context.getTimedRewardsUseCase(); }
    useCases::DailyRewardsUseCase& daily() const { return *context.getDailyRewardsUseCase(); }
    useCases::TimedRewardsUseCase& timed() const { return *context.getTimedRewardsUseCase(); }

    /// What the rewards pay into.
    static constexpr brio::Key<int> coins{"coins"};
    std::optional<desktop::Services> desktop;
    std::optional<brio::Root> root;
    useCases::Context context;
};
