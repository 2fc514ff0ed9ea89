/*
 * Covers what happens around a launch: the first scene, the saved files, suspend and resume, a
 * broken mission, a failing save, system keys, content size, store prices and permissions. Most
 * tests run a whole session and restart or suspend it to see what survives. The last one builds
 * only a Root, on services whose permissions the test itself grants.
 */
#include "drive/Session.h"
#include "drive/inspect.h"
#include "engine/host/Permissions.h"
#include "game/App.h"
#include "game/config.h"
#include "game/data/Campaign.h"
#include "game/utils/CheckAccess.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Stage/Stage.h"
#include "support/LoopbackServer.h"
#include "support/OutOfReach.h"
#include "support/TestRuntime.h"
#include "useCases/DailyRewardsUseCase.h"
#include "useCases/TimedRewardsUseCase.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace game;
using namespace testing;
using desktop::Device;
using engine::Folder;
using engine::KeyEvent;

TEST(StartUp, EveryDeviceWritesItsThreeFilesAndFindsThemAgain) {
    for (const Device device : {Device::android, Device::ios, Device::amazon, Device::simulator}) {
        drive::Session session({.host = {.device = device}}, engine::Log([](std::string_view) {}));
        // Asked for anew at each use, so that no reference is held across restart().
        const auto root = [&]() -> Root& { return session.app().root; };
        // Adding or dropping a persisted key changes this number.
        EXPECT_EQ(root().data.persisted().size(), 42u);
        for (const char* plugin : {"Stage", "GameAnalytics", "Text", "Store", "Admob", "Leaderboards"})
            EXPECT_TRUE(root().resolve(plugin).has_value()) << plugin;
        EXPECT_FALSE(root().context.getTimedRewardsUseCase()) << "the time arrives after start-up";

        // Gives the time a chance to arrive. Until then getTimedRewardsUseCase() is empty, and the
        // gift below couldn't be given.
        session.wait(50ms);
        EXPECT_EQ(drive::sceneName(session), "logoSplash");
        root().data.set(keys::coins, 12);
        root().context.getDailyRewardsUseCase()->collectDay(1, [] {});
        root().context.getTimedRewardsUseCase()->giveGift([] {});
        session.restart();
        session.step();
        // From here on, everything is read by the restarted app, so the coins, the collected day
        // and the gift must have come from the files.
        EXPECT_EQ(root().data.get(keys::coins), 12);
        EXPECT_TRUE(root().context.getDailyRewardsUseCase()->hasCollectedToday());
        EXPECT_EQ(root().context.getTimedRewardsUseCase()->getWaitTier(), 2);
        // Text that parses as JSON would mean that the file lies there in the clear. value()
        // throws if a file is missing, so this checks that all three were written too.
        for (const char* file : {"brio_persistent", "rewardsData", "timedRewardsData"})
            EXPECT_FALSE(engine::parseJson(session.runtime().files.read(file, Folder::documents).value()))
                << file << " isn't enciphered";
        EXPECT_EQ(session.log.faults(), 0);
    }
}

TEST(StartUp, ASilentTimeServerHoldsUpNeitherTheFirstSceneNorTheExit) {
    // Without a reply to send, the server leaves the request for the time open.
    const support::LoopbackServer silent(std::nullopt);
    drive::Session session;
    session.overrideSetting("rewards.timeEndpoint", silent.url());
    // Each restart has to end an app whose request is still unanswered, and the second round shows
    // that the next launch isn't held up either.
    for (int launch = 0; launch < 2; ++launch) {
        session.wait(500ms);
        EXPECT_EQ(drive::sceneName(session), "logoSplash");
        EXPECT_FALSE(session.app().root.context.getTimedRewardsUseCase());
        session.restart();
    }
}

TEST(StartUp, AResumeRendersNothingAndReportsTheLastMission) {
    drive::Session session;
    Root& root = session.app().root;
    root.GameAnalytics().init({});
    const auto scene = root.Stage().getCurrentScene();
    // Returns the whole log so far, not just the new events, so the check that something is absent
    // has to come first.
    const auto eventsAfterResume = [&] {
        session.suspend();
        session.resume();
        return session.runtime().files.read("services/analytics.jsonl", Folder::documents).value();
    };
    EXPECT_THAT(eventsAfterResume(), Not(HasSubstr("Level at Quit")));
    root.trackHelp.setLastLevel("tutorial_003");
    EXPECT_THAT(eventsAfterResume(), ContainsRegex("tutorial_003.*Level at Quit"));
    // The same scene object as before the two resumes, so neither of them rendered a new one.
    EXPECT_EQ(root.Stage().getCurrentScene(), scene);
}

TEST(StartUp, ASceneThatCannotBeBuiltStopsAndOffersToQuit) {
    const support::TempFolder resources;
    // A copy, so that spoiling a mission doesn't touch the resources that other tests use.
    std::filesystem::copy(HAVOC_RESOURCES, resources.path(), std::filesystem::copy_options::recursive);
    // Valid JSON, but with none of a mission's fields. writeFile() returns something false when it
    // succeeds.
    ASSERT_FALSE(engine::writeFile(resources.path() / "data/tutorial_001.json", "{}"));
    drive::Session session({.resources = resources.path()}, engine::Log([](std::string_view) {}));

    session.app().root.renderScene("gameScene", true, {.us_state = "arizona"});
    session.wait(3s);

    // Exactly one fault: the scene fails once and isn't tried again during the three seconds.
    EXPECT_EQ(session.log.faults(), 1);
    EXPECT_THAT(drive::visibleTexts(session), Contains(HasSubstr("tutorial_001.json")));
    EXPECT_TRUE(session.services().answer("Quit"));
    session.wait(1s);
    EXPECT_TRUE(session.hasExited());
}

TEST(SaveWarning, ComesOnceAndNeverInTheMiddleOfPlay) {
    for (const bool inPlay : {false, true}) {
        drive::Session session({}, engine::Log([](std::string_view) {}));
        Root& root = session.app().root;
        root.data.set(keys::chosenAvatar, root.campaign().Avatars.front().name);
        root.data.set(keys::chosenCostume, root.campaign().Avatars.front().costumes.front().skin);
        if (inPlay)
            root.renderScene("gameScene", true, {.us_state = "arizona"});
        // Comes before the folder goes out of reach, so that the saves below are the ones that
        // fail.
        root.data.settle();
        // Lasts until the end of the round, so the folder is still out of reach during the suspend
        // and the change of scene below.
        const support::OutOfReach away(
            root.runtime.files.path(brio::Data::storeFile, Folder::documents)->parent_path());

        EXPECT_FALSE(root.data.save());
        EXPECT_FALSE(root.data.save());
        if (inPlay) {
            // Two saves have failed by now, yet during play no dialog may open; the pause is what
            // lets it through.
            EXPECT_THAT(session.services().openButtons(), IsEmpty());
            root.dispatcher.send(GAME.pause);
        }
        EXPECT_TRUE(session.services().answer("OK"));
        // Suspending, resuming and a new scene are further occasions for a warning, but the one
        // already answered must not come back.
        session.suspend();
        session.resume();
        root.renderScene("title");
        session.wait(1s);
        EXPECT_THAT(session.services().openButtons(), IsEmpty());
        EXPECT_EQ(session.log.faults(), 0);
    }
}

TEST(StartUp, AndroidLeavesOnlyThePressOfAVolumeKeyToTheSystem) {
    drive::Session session;
    Root& root = session.app().root;
    int backs = 0;
    std::vector<KeyEvent::Key> leftToSystem;
    root.dispatcher.subscribe(root.scope, ANDROID.back, [&] { ++backs; });
    root.runtime.input.systemKey.connect(root.scope, [&](const KeyEvent& event) { leftToSystem.push_back(event.key); });
    using enum KeyEvent::Key;
    // Eight events in all, a press and a release for each key.
    for (const auto key : {back, volumeUp, volumeDown, other})
        for (const auto phase : {KeyEvent::Phase::down, KeyEvent::Phase::up})
            root.runtime.input.post(KeyEvent{key, phase});
    session.step();
    // Back counts once for its press and release together, and neither of them is left to the
    // system.
    EXPECT_EQ(backs, 1);
    // Each volume key appears once, so only one of its two events goes on to the system, and the
    // key `other` doesn't appear at all.
    EXPECT_THAT(leftToSystem, ElementsAre(volumeUp, volumeDown));
}

TEST(StartUp, TheContentAreaFollowsTheScreensShape) {
    // On a tall screen the width is 750 and the height follows: 1920 * 750 / 1080 is 1333.3 and
    // comes out as 1334. On the squatter 1536 x 2048 the height is 1334 and the width follows:
    // 1334 * 1536 / 2048 is 1000.5 and comes out as 1001.
    const std::pair<Size, Size> cases[] = {{{1080, 1920}, {750, 1334}},
                                           {{1536, 2048}, {1001, 1334}},
                                           {{1125, 2436}, {750, 1624}},
                                           {{640, 1136}, {750, 1332}},
                                           {{640, 960}, {890, 1125}}};
    for (const auto& [screen, content] : cases)
        EXPECT_EQ(contentSize(screen), content) << screen.width << " x " << screen.height;
}

TEST(StorePrices, TheFallbackGivesWayToTheStoresPrice) {
    drive::Session session;
    session.overrideSetting("desktop.price", "1,09 €");
    // Asked before the first step, when the store hasn't answered yet.
    EXPECT_EQ(session.app().root.storePrices().getPrice(), "$0.99");
    session.step();
    EXPECT_EQ(session.app().root.storePrices().getPrice(), "1,09 €");
}

TEST(CheckAccess, OnlyAGrantedPermissionIsAnnounced) {
    // Grants whatever `held` lists and stores each request's callback, so the test decides when
    // the user has answered and with what result.
    struct Player : engine::Permissions {
        std::vector<std::string> granted() const override { return held; }
        void request(const engine::PermissionRequest&, std::function<void()> onComplete) override {
            pending.push_back(std::move(onComplete));
        }
        std::vector<std::string> held;
        std::vector<std::function<void()>> pending;
    };
    support::TestRuntime test;
    const desktop::Services desktop(test.runtime);
    const engine::Services& real = desktop.interfaces();
    Player player;
    engine::Services services{real.dialogs,       real.links, real.mail,      real.webViews,     real.share,
                              real.photos,        real.ads,   real.purchases, real.gameServices, real.analytics,
                              real.notifications, player,     real.location,  real.http};
    Root root(test.runtime, services);
    root.events(ACCESS);
    std::vector<std::string_view> announced;
    root.dispatcher.subscribe(test.scope, ACCESS.name,
                              [&](const brio::Record& news) { announced.push_back(news.phase); });

    // Nothing is held yet, so both checks turn into requests and announce nothing.
    CheckAccess::checkPermission(root, Permission::storage);
    CheckAccess::checkPermission(root, Permission::location);
    player.held = {"Location"};
    // Taking the list out first leaves `pending` empty, so the last check sees only requests made
    // from here on. Both callbacks run, but only the location is held by then, so the storage
    // request ends without news.
    for (const auto& complete : std::exchange(player.pending, {}))
        complete();
    // Already held, so it is announced at once and without another request. This is the second
    // "location" in the list.
    CheckAccess::checkPermission(root, Permission::location);
    EXPECT_THAT(announced, ElementsAre("location", "location"));
    EXPECT_THAT(player.pending, IsEmpty());
}
