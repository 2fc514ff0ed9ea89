/*
 * Runs the analytics, advertisement, store and leaderboard plugins against simulated devices and
 * checks what they send and when. Game services and analytics are replaced by doubles, while the
 * other services come from the desktop implementation, whose dialogs the tests answer by label.
 * Doubles and bus listeners write into one journal, so an expectation covers both the content and
 * the order across plugins. A test triggers something, lets time or frames pass, and then takes
 * the journal, which empties it for the next phase.
 */
#include "desktop/DeviceProfile.h"
#include "desktop/services/Services.h"
#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Leaderboards/Leaderboards.h"
#include "plugins/Store/Store.h"
#include "support/OutOfReach.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace plugins;
using namespace std::chrono_literals;
using namespace testing;
using desktop::Device;
using engine::Folder;

namespace {

using Journal = std::vector<std::string>;

/// A game service whose answers the test gives.
struct ScriptedGameServices : engine::GameServices {
    explicit ScriptedGameServices(Journal& journal) : journal(journal) {}

    // The callback is only kept. Nothing reports readiness until the test calls becomeReady(),
    // which needs a start before it, since calling an empty std::function throws.
    void start(Provider, std::function<void(bool)> callback) override { onReady = std::move(callback); }
    bool isConnected() const override { return connected; }
    // The prompt is recorded at once, but its outcome waits until the test calls onLogin.
    void login(std::function<void(bool)> callback) override {
        journal.push_back("prompt");
        onLogin = std::move(callback);
    }
    void logout() override { connected = false; }
    void submitScore(const std::string& board, long long score, std::function<void()>) override {
        // Takes the state at the time of the call, so a test sets `connected` first to play a
        // successful start.
        journal.push_back(board + " " + std::to_string(score));
    }
    void reportAchievement(const std::string& id, double percent, std::function<void()>) override {
        journal.push_back(id + " " + std::to_string(static_cast<int>(percent)));
    }
    void show(Screen screen) override { journal.push_back(screen == Screen::leaderboards ? "boards" : "achievements"); }

    void becomeReady() {
        // A copy, because the listener may start the service again.
        const auto listener = onReady;
        listener(connected);
    }

    // A reference to the rig's journal, which therefore has to outlive this object.
    Journal& journal;
    bool connected = false;
    std::function<void(bool)> onReady, onLogin;
};

struct JournalAnalytics : engine::Analytics {
    explicit JournalAnalytics(Journal& journal) : journal(journal) {}

    void setProperties(const engine::AnalyticsProperties&) override {}
    void start(const engine::AnalyticsConfig&) override {}
    void setUserId(const std::string&) override {}
    // Only the event's identifier is recorded, so the journal says nothing about its other fields.
    void send(const engine::AnalyticsEvent& event) override { journal.push_back(event.event_id); }

    Journal& journal;
};

/// The four plugins on one kind of device. What they send, on the bus and to their services, goes into one journal.
struct Rig : support::TestRuntime {
    explicit Rig(Device device) : Rig(desktop::factsOf(device, desktop::phoneScreen)) {}
    explicit Rig(const engine::DeviceFacts& facts) : TestRuntime({.facts = facts}) {
        // A remembered login is the starting point of each test, and the Google test relies on it
        // to be prompted without asking for a login.
        root.data.persist({{keys::loginSuccess, true}});
        root.events(AD_REWARD);
        root.offer<GameAnalytics>();
        root.plugin("GameAnalytics");
        for (const std::string_view name : {AD_REWARD.name, loginEvent.name, logoutEvent.name})
            root.dispatcher.subscribe(scope, name, [this](const brio::Record& record) {
                // An event with phases is recorded by its phase, such as "adCoins", and one
                // without by its name, such as "loginEvent".
                journal.emplace_back(record.phase.empty() ? record.name : record.phase);
            });
    }

    // Hands over the entries and leaves an empty journal, so each expectation sees only what came
    // since the last call.
    Journal news() { return std::exchange(journal, {}); }
    GameAnalytics& analytics() { return root.published<GameAnalytics>(); }
    // Fails the test if no dialog offers that label, then gives the plugins three frames to react.
    void answer(std::string_view label) {
        EXPECT_TRUE(desktop.answer(label)) << label;
        step(3);
    }

    Journal journal;
    ScriptedGameServices game{journal};
    JournalAnalytics recorder{journal};
    desktop::Services desktop{runtime};
    engine::Services& real = desktop.interfaces();
    // The order follows the fields of the interface. Only the game services and the analytics
    // differ from the desktop's own.
    engine::Services services{real.dialogs,       real.links,       real.mail,      real.webViews, real.share,
                              real.photos,        real.ads,         real.purchases, game,          recorder,
                              real.notifications, real.permissions, real.location,  real.http};
    brio::Root root{runtime, services};
    Admob admob{root};
    Store store{root};
    Leaderboards boards{root, {.json = "data/leaderboards.json"}};
};

} // namespace

TEST(GameAnalytics, DropsEventsUntilItHasReallyStarted) {
    Rig rig(Device::simulator);
    rig.analytics().log({.event_id = "before"});
    rig.analytics().init({});
    rig.analytics().log({.event_id = "simulated"});
    // On a simulator the first init has no effect without this property, so init has to be called
    // again after it is set.
    rig.analytics().setProperties({.runInSimulator = true});
    rig.analytics().init({});
    rig.analytics().log({.event_id = "sent"});
    EXPECT_THAT(rig.news(), ElementsAre("sent"));
}

TEST(Admob, AShownAdvertisementPaysItsRewardOnce) {
    // The journal shows the order too: for coins and reset the analytics event precedes the one on
    // the bus, while levelContinue sends no analytics event.
    const std::pair<AdReward, Journal> cases[] = {{AdReward::levelContinue, {"levelContinue"}},
                                                  {AdReward::coins, {"Watched Ad for Coins", "adCoins"}},
                                                  {AdReward::reset, {"Watched Ad for State Reset", "adReset"}}};
    Rig rig(Device::android);
    rig.analytics().init({});
    rig.admob.init();
    for (const auto& [reward, news] : cases) {
        rig.admob.setReward(reward);
        rig.admob.load();
        rig.step(2);
        EXPECT_TRUE(rig.admob.adLoaded());
        EXPECT_THAT(rig.news(), IsEmpty());
        // One load is followed by two showings. Both can be closed, but the journal may hold the
        // reward just once.
        for (int shown = 0; shown < 2; ++shown) {
            rig.admob.showInterstitial();
            rig.answer("Close");
        }
        EXPECT_EQ(rig.news(), news);
    }
}

TEST(Store, OnlyAFailureGetsAnAlertAndTheIndicatorAlwaysGoes) {
    Rig rig(Device::ios);
    // Counted before any purchase, so an indicator or alert that stayed behind would show up as a
    // difference at the end.
    const int objects = rig.runtime.display.objectCount();
    std::vector<bool> results;
    const auto buy = [&](const std::string& product, std::string_view label) {
        rig.store.purchase(product, [&](const Store::Result& result) { results.push_back(result.success); });
        rig.answer(label);
    };
    buy("hat", "Buy");
    buy("cape", "Cancel");
    rig.desktop.settle();
    {
        // The store's folder is out of reach only within this block, which makes the confirmed
        // purchase fail. The answer "OK" proves that an alert came up.
        const support::OutOfReach away(*rig.runtime.files.path("services", Folder::documents));
        buy("cape", "Buy");
        rig.answer("OK");
    }
    EXPECT_THAT(results, ElementsAre(true, false, false));
    EXPECT_EQ(rig.runtime.display.objectCount(), objects);
}

TEST(Store, WhatComesBackOnARestoreDependsOnTheDevice) {
    for (const auto& [device, restored] :
         {std::pair{Device::ios, Journal{"hat"}}, {Device::android, {}}, {Device::simulator, {}}}) {
        Rig rig(device);
        bool bought = false;
        rig.store.purchase("hat", [&](const Store::Result& result) { bought = result.success; });
        // On the simulator the purchase succeeds without a dialog, so there is nothing to answer.
        if (device != Device::simulator)
            rig.answer("Buy");
        EXPECT_TRUE(bought);
        // Consumed before the restore, yet on iOS the product still comes back.
        rig.store.consumePurchase("hat");
        // The callback writes each product that comes back into the journal, so an empty journal
        // means that nothing was restored.
        rig.store.restore(
            [&](const Store::Result& each) { rig.journal.push_back(each.transaction.productIdentifier); });
        rig.step(2);
        EXPECT_EQ(rig.news(), restored);
    }
}

TEST(Leaderboards, GameCenterTakesScoresOnlyUntilASuspend) {
    Rig rig(Device::ios);
    const auto report = [&] {
        rig.boards.score("highscore", 70);
        rig.boards.score("unknown", 1);
        rig.boards.achieve("Stop100");
    };
    // There is no call to init() here: show() itself has to start the service, or becomeReady()
    // would have no listener.
    rig.boards.show(Leaderboards::Screen::leaderboards);
    rig.game.becomeReady();
    report();
    EXPECT_THAT(rig.news(), IsEmpty());

    rig.game.connected = true;
    // The service can report again after a refusal. The login then counts, but the screen asked
    // for earlier is not opened any more, as "boards" is missing from the journal.
    rig.game.becomeReady();
    report();
    // Short names are turned into the identifiers of the store, as "Stop100" into
    // "hustings_havoc.stop_100", and "unknown" is dropped because it has none.
    EXPECT_THAT(rig.news(), ElementsAre("loginEvent", "hustings_havoc.highscore 70", "hustings_havoc.stop_100 100"));

    // `connected` stays true, so it is the suspend alone that stops the reports.
    rig.runtime.send(engine::SystemEvent::suspend);
    report();
    EXPECT_THAT(rig.news(), IsEmpty());
}

TEST(Leaderboards, GameCircleOpensTheWaitingScreenOnceItIsReady) {
    Rig rig(Device::amazon);
    rig.boards.init();
    rig.boards.show(Leaderboards::Screen::achievements);
    rig.step(5);
    // Nothing calls becomeReady() here, so the plugin has to notice the connection by asking
    // isConnected() as frames pass.
    rig.game.connected = true;
    rig.step(5);
    EXPECT_THAT(rig.news(), ElementsAre("loginEvent", "achievements"));
}

TEST(Leaderboards, GooglePromptsOnceForEachLoginAndRemembersASignOut) {
    Rig rig(Device::android);
    rig.boards.checkStatus();
    rig.boards.init();
    rig.game.becomeReady();
    // True stands for an error. The connection is made only afterwards, so the login can be found
    // only by the later check.
    rig.game.onLogin(true);
    rig.game.connected = true;
    EXPECT_THAT(rig.news(), ElementsAre("prompt"));
    rig.wait(250ms);
    EXPECT_THAT(rig.news(), ElementsAre("loginEvent")) << "an error is checked once more";

    rig.boards.googleLogout();
    // The second call finds nobody signed in and must not send another event.
    rig.boards.googleLogout();
    EXPECT_THAT(rig.news(), ElementsAre("logoutEvent"));
    // Reads the data back from storage, which shows that the sign-out was saved and not just held
    // in memory.
    rig.root.data.load();
    EXPECT_FALSE(rig.root.data.get(keys::loginSuccess));

    rig.boards.googleLogin();
    rig.game.becomeReady();
    // This time the service stays unconnected after the error, so the later check finds no login,
    // no event follows and the plugin does not count as initialized.
    rig.game.onLogin(true);
    rig.wait(1s);
    EXPECT_THAT(rig.news(), ElementsAre("prompt"));
    EXPECT_FALSE(rig.boards.isInitialized());
}

TEST(Leaderboards, AStoreWithoutIdentifiersIsSentNothing) {
    Rig rig({.platformName = "Android", .targetAppStore = "none"});
    rig.game.connected = true;
    rig.boards.init();
    rig.game.becomeReady();
    // The login goes through as usual, but a score has no identifier to be sent under.
    rig.boards.score("highscore", 70);
    EXPECT_THAT(rig.news(), ElementsAre("loginEvent"));
}
