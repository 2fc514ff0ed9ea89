/*
 * Runs the services that keep their data on the player's own disk: purchases, scores,
 * notifications, photos and analytics. The tests act through the interfaces and the on-screen
 * buttons, then restart the services on the same documents folder to see what was really stored.
 * Later tests put damaged, unreadable or linked files in the way and check both the answers and
 * what is left on disk. The last one takes the lock that keeps two games from sharing a folder.
 */
#include "ServicesFixture.h"
#include "desktop/services/AnalyticsFile.h"
#include "desktop/services/DataLock.h"
#include "engine/host/GameServices.h"
#include "engine/host/Notifications.h"
#include "engine/host/Photos.h"
#include "engine/host/Purchases.h"
#include "support/WithoutOverride.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class LocalServices : public ServicesFixture {
protected:
    // The purchase stays open until a button is pressed, and press steps the game far enough for
    // the callback. If no transaction arrives, value() throws and the test fails.
    Transaction::State buy(const std::string& product, std::string_view button) {
        std::optional<Transaction> result;
        services().purchases.purchase(product, [&](const Transaction& transaction) { result = transaction; });
        press(button);
        return result.value().state;
    }

    // The callback comes once for each product, so the list is complete only after the steps.
    std::vector<std::string> restored() {
        std::vector<std::string> products;
        services().purchases.restore([&](const Transaction& each) { products.push_back(each.productIdentifier); });
        step(2);
        return products;
    }

    void signIn() {
        services().gameServices.start(GameServices::Provider::gameCenter, {});
        step(2);
    }

    // The texts are taken before the screen is closed, and closing it keeps them out of a later
    // look at the overlay.
    std::string screen(GameServices::Screen kind) {
        services().gameServices.show(kind);
        std::string shown = texts();
        press("Close");
        return shown;
    }

    const std::string board = "hustings_havoc.highscore";
};

} // namespace

TEST_F(LocalServices, TheLedgerRestoresWhatWasBoughtAndNotConsumed) {
    EXPECT_EQ(buy("hat", "Buy"), Transaction::State::purchased);
    EXPECT_EQ(buy("pie", "Buy"), Transaction::State::purchased);
    EXPECT_EQ(buy("cape", "Cancel"), Transaction::State::cancelled);
    services().purchases.consume("pie");
    // The new services know just what the files tell them: the pie was consumed and the cape never
    // paid for, so the hat alone is left.
    restart();
    EXPECT_THAT(restored(), ElementsAre("hat"));
}

TEST_F(LocalServices, TheBestScoreIsKeptAndAnAchievementIsAnnouncedOnce) {
    signIn();
    services().gameServices.submitScore(board, 4820, {});
    services().gameServices.submitScore(board, 77, {});
    services().gameServices.reportAchievement("hustings_havoc.stop_100", 50, {});
    // Neither the scores nor an achievement at 50 percent puts anything on the screen.
    EXPECT_EQ(texts(), "");
    services().gameServices.reportAchievement("hustings_havoc.stop_100", 100, {});
    EXPECT_THAT(texts(), HasSubstr("Iron Umbrella"));

    restart();
    signIn();
    // The announcement is remembered on disk, so reaching 100 percent again after a restart stays
    // silent.
    services().gameServices.reportAchievement("hustings_havoc.stop_100", 100, {});
    EXPECT_EQ(texts(), "");
    EXPECT_THAT(screen(GameServices::Screen::leaderboards), HasSubstr("4820"));
}

TEST_F(LocalServices, ANotificationOutlastsTheRunAndShowsOnlyWhileTheGameRuns) {
    services().notifications.schedule(1h, "missed");
    services().notifications.schedule(3h, "due");
    const std::string cancelled = services().notifications.schedule(3h, "cancelled");
    // Two hours pass before the restart. The one-hour notification falls due in that gap and is
    // dropped, while the three-hour ones still have an hour to go.
    clock.elapsed += 2h;
    restart();
    // An identifier from the earlier run must still work after the restart.
    services().notifications.cancel(cancelled);
    // Numbering goes on where the last run stopped. A reused identifier would let an old cancel
    // hit a new notification.
    EXPECT_NE(services().notifications.schedule(9h, "later"), cancelled);
    wait(2s);
    EXPECT_EQ(texts(), "");
    // Three hours have now passed since scheduling, so the one that wasn't cancelled appears, and
    // it leaves by itself within the next waits.
    clock.elapsed += 1h;
    wait(2s);
    EXPECT_THAT(texts(), HasSubstr("due"));
    wait(3s);
    EXPECT_EQ(texts(), "");
}

TEST_F(LocalServices, PhotosNeverReplaceEachOther) {
    // There is no picture to save yet, and the failure must not use up a number: the first real
    // photo below is still 001.
    EXPECT_FALSE(services().photos.save("picture.png"));
    for (const char* content : {"first", "second"}) {
        // A write returns an error, so false means that it worked.
        ASSERT_FALSE(runtime.files.write("picture.png", content, Folder::temporary));
        EXPECT_TRUE(services().photos.save("picture.png"));
    }
    EXPECT_EQ(readFile(documents() / "Hustings Havoc/picture-001.png"), "first");
    EXPECT_EQ(readFile(documents() / "Hustings Havoc/picture-002.png"), "second");
}

TEST_F(LocalServices, AnalyticsStayBoundedAndHoldNoKey) {
    const fs::path file = documents() / "services/analytics.jsonl";
    Analytics& analytics = services().analytics;
    analytics.setProperties({.isDebug = true, .waitForCustomUserID = true, .submitSystemInfo = true});
    analytics.start({"2.0.1", "c0ffee", "c0ffee"});
    analytics.send({.event_id = "Share", .area = "email"});
    // With waitForCustomUserID set, events are held back until setUserId; not even the file is
    // created before that.
    EXPECT_FALSE(fs::exists(file));
    analytics.setUserId("a1");
    EXPECT_THAT(readFile(file), Optional(HasSubstr(R"("area":"email","category":"design","event_id":"Share")")));
    // The keys given to start may appear neither in the log nor in the stored events.
    EXPECT_THAT(logged + *readFile(file), Not(HasSubstr("c0ffee")));

    // 800 events with names of 1000 characters make at least 800,000 bytes.
    for (int i = 0; i < 800; ++i)
        analytics.send({.event_id = std::string(1000, 'x')});
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        total += entry.file_size();
    // The whole folder is summed, so files set aside when the current one is full count as well.
    EXPECT_LE(total, 2 * desktop::AnalyticsFile::largestFile);
}

TEST_F(LocalServices, DamagedFilesCountAsEmptyAndAreSetAside) {
    // This is a valid list and would restore the hat, but it is seven characters over the limit,
    // so its size alone must get it refused.
    const std::string tooLong = "[\"hat\"" + std::string(engine::largestStored, ' ') + "]";
    for (const std::string& content :
         {std::string("{"), std::string("[1]"), std::string(R"({"signedIn": 3, "lastId": 1, "pending": [{"due": 5}]})"),
          tooLong}) {
        SCOPED_TRACE(content.substr(0, 60));
        // Starting from an empty folder makes the number of the file set aside 1 in each round.
        fs::remove_all(documents() / "services");
        for (const char* name : {"purchases", "gameServices", "notifications"})
            ASSERT_FALSE(writeFile(documents() / "services" / (std::string(name) + ".json"), content));
        restart();
        EXPECT_THAT(restored(), IsEmpty());
        EXPECT_THAT(screen(GameServices::Screen::leaderboards), HasSubstr("None yet"));
        // A purchase works again at once, since the damaged ledger has been moved out of the way
        // and a new one can be written.
        EXPECT_EQ(buy("hat", "Buy"), Transaction::State::purchased);
        // The damaged content must survive unchanged under its new name. The larger limit is
        // needed to read the overlong one back.
        for (const char* name : {"purchases", "gameServices", "notifications"})
            EXPECT_EQ(readFile(documents() / "services" / (std::string(name) + ".json.damaged-1"),
                               {.limit = engine::largestResource}),
                      content)
                << name;
    }
}

TEST_F(LocalServices, ALedgerThatMayNotBeReadIsKeptAsItIs) {
    const fs::path ledger = documents() / "services/purchases.json";
    ASSERT_FALSE(writeFile(ledger, R"(["hat"])"));
    fs::permissions(ledger, fs::perms::none);
    {
        // A user with root's rights would read the file whatever its mode says. The override is
        // given up just for the restart, which is when the ledger is read.
        const support::WithoutOverride asAUser;
        restart();
    }
    EXPECT_THAT(logged, HasSubstr("services/purchases.json can't be read, and is left as it is: Permission denied"));
    // Unlike a damaged ledger, an unreadable one may still hold good purchases. Buying has to
    // fail, because storing the cape would replace them.
    EXPECT_EQ(buy("cape", "Buy"), Transaction::State::failed);
    fs::permissions(ledger, fs::perms::owner_read);
    EXPECT_EQ(readFile(ledger), R"(["hat"])");
    EXPECT_FALSE(fs::exists(ledger.native() + ".damaged-1"));
}

TEST_F(LocalServices, TheyGoOnWhenNothingCanBeWritten) {
    // A file in the folder's place stops even a user who may write anywhere.
    ASSERT_FALSE(writeFile(documents(), ""));
    ASSERT_FALSE(runtime.files.write("picture.png", "pixels", Folder::temporary));
    // The lock can't create its folder here either, and must let the game start all the same.
    const desktop::DataLock lock(documents());
    restart();
    signIn();
    services().analytics.send({.event_id = "Share"});
    services().gameServices.submitScore(board, 4820, {});
    // The score lives on in memory for this run although it can't be stored.
    EXPECT_THAT(screen(GameServices::Screen::leaderboards), HasSubstr("4820"));
    EXPECT_NE(services().notifications.schedule(1s, "due"), "");
    EXPECT_FALSE(services().photos.save("picture.png"));
    // A purchase that can't be recorded would be lost at the next start, so it is reported as
    // failed and not restored.
    EXPECT_EQ(buy("hat", "Buy"), Transaction::State::failed);
    EXPECT_THAT(restored(), IsEmpty());
}

TEST_F(LocalServices, NoFileIsWrittenThroughALink) {
    const support::TempFolder outside;
    const fs::path theirs = outside.path() / "theirs";
    const std::pair<const char*, fs::path> links[] = {{"services/analytics.jsonl", theirs},
                                                      {"services/purchases.json", theirs},
                                                      {"services", outside.path()},
                                                      {"Hustings Havoc", outside.path()}};
    ASSERT_FALSE(runtime.files.write("picture.png", "pixels", Folder::temporary));
    for (const auto& [name, target] : links) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(writeFile(theirs, "theirs"));
        desktop.reset(); // puts the last round's files in place before their folder goes
        fs::remove_all(documents() / "services");
        // The folder must exist for the links inside it. In the round that links the folder
        // itself, the next line removes it again to make room.
        fs::create_directories(documents() / "services");
        fs::remove_all(documents() / name);
        fs::create_symlink(target, documents() / name);
        restart();
        services().analytics.send({.event_id = "Share"});
        buy("hat", "Buy");
        services().purchases.consume("hat");
        restored();
        services().photos.save("picture.png");
        EXPECT_EQ(readFile(theirs), "theirs");
        // The entry count catches a new file created through a linked folder, which the content of
        // the existing one wouldn't show.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), {}), 1);
    }
}

TEST(DataLock, KeepsASecondGameOutWhileTheFirstRuns) {
    const support::TempFolder folder;
    // The lock is released when the lambda returns, so calling it leaves nothing behind.
    const auto lock = [&] { const desktop::DataLock second(folder.path() / "new"); };
    {
        const desktop::DataLock first(folder.path() / "new");
        EXPECT_THAT(lock, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The first lock went with its block, and the folder can be locked again.
    EXPECT_NO_THROW(lock());
}
