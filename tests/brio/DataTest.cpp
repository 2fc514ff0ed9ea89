/*
 * Runs the persistent store against a real file: its defaults, the encrypted format, values of
 * unexpected types, and files or folders that can't be read or written. The tests drive it through
 * system events, where a start loads the save and the others deal with leaving and returning, and
 * then compare the values in memory, the file on disk and the log. A save may finish in the
 * background, which is why tests call data.settle() before they touch the file.
 */
#include "brio/bus/namespaces.h"
#include "engine/files/Descriptor.h"
#include "support/OutOfReach.h"
#include "support/TestFramework.h"
#include "support/WithoutOverride.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <future>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace {

using namespace brio;
using namespace testing;
using namespace std::chrono_literals;
using engine::Folder;
using engine::SystemEvent;
namespace fs = std::filesystem;

constexpr brio::Key<int> coins{"coins"};
constexpr brio::Key<MaybeText> userID{"userID"};
constexpr brio::Key<NumberMap> ranks{"ranks"};
constexpr brio::Key<TextList> owned{"owned"};

struct Store : Test, support::TestFramework {
    Store() {
        data.enableEncryption(std::make_unique<Aes128Cbc>());
        // Uses up the single call that persist accepts, so the tests share these four keys. An
        // untouched store holds 5 coins and a list with "first".
        data.persist({{coins, 5}, {userID, {}}, {ranks, {}}, {owned, {"first"}}});
    }

    /// Behind the store's back, once what it saved is in place.
    void writeFile(std::string_view content) {
        data.settle();
        // writeFile yields something that tests false on success. A failed assertion leaves this
        // helper alone, not the test that called it.
        ASSERT_FALSE(engine::writeFile(file, content));
    }

    // Without a salt the key and IV follow from the passphrase and the digest alone, and the file
    // has no salt header. Returns 0 on success.
    int openssl(std::string_view direction, const fs::path& in, const fs::path& out) {
        return std::system(
            fmt::format("openssl enc {} -aes-128-cbc -md sha256 -nosalt -k 'blue owl' -in {} -out {} 2>/dev/null",
                        direction, in.native(), out.native())
                .c_str());
    }

    Data& data = root.data;
    const fs::path file = *runtime.files.path(Data::storeFile, Folder::documents);
};

TEST_F(Store, AFirstStartSavesTheDefaultsThenLoadsThem) {
    std::vector<std::string_view> phases;
    root.dispatcher.subscribe(scope, DATA.name, [&](const Record& record) { phases.push_back(record.phase); });
    runtime.send(SystemEvent::start);
    // The five sets match the five entries of the saved file in the next test: the four keys and
    // firstLaunch.
    EXPECT_THAT(phases, ElementsAre("save", "set", "set", "set", "set", "set", "load"));
    EXPECT_THAT([&] { data.persist({}); },
                ThrowsMessage<std::exception>(StartsWith("Persist can only be called once")));
}

TEST_F(Store, TheOpensslCommandReadsAndWritesTheFile) {
    const fs::path plain = folder.path() / "plain.json";
    data.set(ranks, "arizona", 3);
    // This key isn't among the persisted ones, so the file below must not contain it.
    data.set("unsaved", 1);
    // Quitting waits for the disk.
    runtime.send(SystemEvent::exit);
    ASSERT_EQ(openssl("-d", file, plain), 0);
    // An empty userID is stored as false, and a single rank as a nested table.
    EXPECT_EQ(
        Json::parse(*engine::readFile(plain)),
        R"({"coins": 5, "userID": false, "ranks": {"arizona": 3}, "owned": ["first"], "firstLaunch": false})"_json);

    ASSERT_FALSE(engine::writeFile(plain, R"({"coins": 77})"));
    ASSERT_EQ(openssl("-e", plain, file), 0);
    data.load();
    EXPECT_EQ(data.get(coins), 77);
}

TEST_F(Store, PathsMakeTablesButNeverPassThroughAValue) {
    // The dots open nested tables, and the text "7" is stored as the number 7. Reading a path that
    // doesn't exist gives null and doesn't throw.
    data.set("a.b.1", "7");
    EXPECT_EQ(data.get("a.b.1"), 7);
    EXPECT_TRUE(data.get("a.c.d").is_null());
    // List positions count from 1, so 2 is the first free place after "first".
    data.set("owned.2", "second");
    EXPECT_THAT(data.get(owned), ElementsAre("first", "second"));
    EXPECT_THAT([&] { data.set("coins.gold", 1); },
                ThrowsMessage<std::exception>(StrEq(R"(Attempt to add entry "gold" to number "coins")")));
    // Setting null doesn't leave a persisted key empty: reading it gives the default.
    data.set("coins", nullptr);
    EXPECT_EQ(data.get(coins), 5);
}

TEST_F(Store, LoadingNormalisesTextsButKeepsAnIdOfDigitsWhole) {
    // Digits and "true" become a number and a boolean, and a table with numbered keys becomes a
    // list in the order of its numbers. The id must stay text: as a number it would lose its
    // leading zeros, and its remaining 21 digits exceed 64 bits.
    writeFile(R"({"coins": "12", "flag": "true", "owned": {"2": "b", "1": "a"}, "userID": "00123456789012345678901"})");
    data.load();
    EXPECT_EQ(data.get(coins), 12);
    EXPECT_EQ(data.get("flag"), true);
    EXPECT_THAT(data.get(owned), ElementsAre("a", "b"));
    EXPECT_EQ(data.get(userID), "00123456789012345678901");
}

TEST_F(Store, AValueOfTheWrongTypeCostsOnlyItself) {
    // Coins and owned have the wrong type and fall back to their defaults, and the dotted key
    // can't reach below a number. In ranks the bad entry alone is dropped, so ohio survives.
    writeFile(R"({"coins": [1], "coins.x": 1, "owned": 3, "ranks": {"ohio": 4, "utah": "high"}, "userID": "me"})");
    data.load();
    EXPECT_EQ(data.get(coins), 5);
    EXPECT_THAT(data.get(owned), ElementsAre("first"));
    EXPECT_THAT(data.get(ranks), ElementsAre(Pair("ohio", 4)));
    EXPECT_EQ(data.get(userID), "me");
}

TEST_F(Store, AFileThatCannotBeDecodedIsMovedAsideNeverOverAnother) {
    // Two rounds show that the second file gets the next free number and doesn't replace the
    // first.
    for (const char* garbage : {"garbage number 1", "garbage 2"}) {
        writeFile(garbage);
        runtime.send(SystemEvent::start);
    }
    EXPECT_EQ(engine::readFile(file.native() + ".damaged-1"), "garbage number 1");
    EXPECT_EQ(engine::readFile(file.native() + ".damaged-2"), "garbage 2");
    EXPECT_THAT(logged, HasSubstr(file.native() + ".damaged-2"));
    EXPECT_EQ(data.load()["coins"], 5);
}

TEST_F(Store, AFailedSaveKeepsTheOldFileAndAResumeKeepsTheNewProgress) {
    runtime.send(SystemEvent::start);
    data.settle();
    const auto before = engine::readFile(file);
    {
        // The folder is out of reach until this scope ends. Suspending and resuming inside it must
        // not bring the older value on disk back over the 99.
        const support::OutOfReach away(file.parent_path());
        data.set(coins, 99);
        EXPECT_FALSE(data.save());
        EXPECT_THAT(logged, HasSubstr("Could not save brio_persistent"));
        runtime.send(SystemEvent::suspend);
        runtime.send(SystemEvent::resume);
        EXPECT_EQ(data.get(coins), 99);
    }
    EXPECT_EQ(engine::readFile(file), before);
    // With the folder back, this resume is enough for a load to find 99; no further save is
    // called.
    runtime.send(SystemEvent::resume);
    EXPECT_EQ(data.load()["coins"], 99);
}

TEST_F(Store, AnythingButASaveInItsPlaceIsSetAsideWithoutAWait) {
    const fs::path outside = folder.path() / "outside";
    ASSERT_FALSE(engine::writeFile(outside, R"({"coins": 900})"));
    // Reading would block on the FIFO, never end on the device, and give 900 coins from the linked
    // or the overlong save. That number makes a wrong read visible.
    const std::pair<const char*, std::function<void()>> strangeFiles[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a link to a save elsewhere", [&] { fs::create_symlink(outside, file); }},
        {"a save far too long", [&] { writeFile(R"({"coins": 900})" + std::string(engine::largestStored, ' ')); }},
    };
    runtime.send(SystemEvent::start);
    int number = 0;
    for (const auto& [kind, make] : strangeFiles) {
        SCOPED_TRACE(kind);
        data.settle();
        // Each load leaves a fresh regular file behind, and mkfifo and create_symlink fail when
        // the name is taken.
        fs::remove(file);
        make();
        // symlink_status doesn't follow links, so comparing types afterwards shows that the link
        // itself was moved aside and not its target.
        const auto kindMade = fs::symlink_status(file).type();
        // Loads on a second thread, so that a blocked open is reported after five seconds and
        // doesn't hang the run. The future waits for its thread, which is why the failure branch
        // must release the reader.
        auto loading = std::async(std::launch::async, [&] { data.load(); });
        if (loading.wait_for(5s) == std::future_status::timeout) {
            ADD_FAILURE() << "the load waits";
            // A writer lets a reader of the FIFO go on.
            const engine::Descriptor writer(file, O_WRONLY);
        }
        loading.get();
        data.settle();
        EXPECT_EQ(data.get(coins), 5);
        // The number goes up before use, so the four kinds end in .damaged-1 to .damaged-4.
        EXPECT_EQ(fs::symlink_status(fmt::format("{}.damaged-{}", file.native(), ++number)).type(), kindMade);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }
    EXPECT_EQ(engine::readFile(outside), R"({"coins": 900})");
}

TEST_F(Store, ASaveThatMayNotBeReadIsKeptAsItIsAndTheLossIsShown) {
    writeFile(R"({"coins": 900})");
    fs::permissions(file, fs::perms::none);
    int warnings = 0;
    data.saveFailed.connect(scope, [&] { ++warnings; });
    {
        // A root process reads a file whatever its mode bits say, and this test needs the start to
        // be refused.
        const support::WithoutOverride asAUser;
        runtime.send(SystemEvent::start);
    }
    EXPECT_EQ(data.get(coins), 5);
    data.set(coins, 99);
    // Refused because a save would replace 900 coins that the store has not been able to read.
    EXPECT_FALSE(data.save());
    data.settle();
    EXPECT_THAT(logged, HasSubstr("brio_persistent can't be read, and is left as it is: Permission denied\n"));
    EXPECT_GE(warnings, 1);
    // Gives the test itself the right to read the file again; the content must be the one written
    // at the beginning.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(engine::readFile(file), R"({"coins": 900})");
    EXPECT_FALSE(fs::exists(file.native() + ".damaged-1"));
}

TEST_F(Store, AFlushThatFailsInTheBackgroundIsReportedAndKeepsTheProgress) {
    runtime.send(SystemEvent::start);
    data.settle();
    // A folder in the file's place takes the draft, but not its renaming.
    fs::remove(file);
    fs::create_directories(file / "in the way");
    int warnings = 0;
    data.saveFailed.connect(scope, [&] { ++warnings; });
    data.set(coins, 99);
    // Succeeds because the failure comes later, in the background. After the suspend it is known,
    // and the next save returns false.
    EXPECT_TRUE(data.save());
    runtime.send(SystemEvent::suspend);
    EXPECT_FALSE(data.save());
    runtime.send(SystemEvent::resume);
    EXPECT_GE(warnings, 1);
    EXPECT_THAT(logged, HasSubstr("Could not save brio_persistent"));
    EXPECT_EQ(data.get(coins), 99);
    data.settle();
    // The folder in the way must be the sole entry: a draft that couldn't be renamed may not be
    // left lying about.
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path(), file);
}

TEST_F(Store, AFolderThatWasOutOfReachAtTheStartKeepsItsProgress) {
    const fs::path documents = file.parent_path();
    const fs::path away = folder.path() / "away";
    writeFile(R"({"coins": 900})");
    fs::rename(documents, away);
    // A plain file now bears the folder's name, so the path to the save can't be followed although
    // the save still exists elsewhere.
    ASSERT_FALSE(engine::writeFile(documents, "no folder"));
    runtime.send(SystemEvent::start);
    fs::remove(documents);
    fs::rename(away, documents);
    // The folder is back, but its save was not loaded at the start, so writing the defaults would
    // destroy the 900 coins.
    EXPECT_FALSE(data.save());
    EXPECT_EQ(engine::readFile(file), R"({"coins": 900})");

    // With nothing to lose, saving goes on.
    fs::remove(file);
    EXPECT_TRUE(data.save());
    EXPECT_TRUE(data.save());
}

TEST_F(Store, AResetRestoresThePersistedKeysAlone) {
    data.set(coins, 99);
    data.set("question", 3);
    int coinsAtReset = 0;
    // Reads the value inside the listener, which shows that the defaults are in place before the
    // reset is announced.
    root.dispatcher.subscribe(scope, DATA.reset, [&] { coinsAtReset = data.get(coins); });
    data.save();
    data.reset();
    EXPECT_EQ(coinsAtReset, 5);
    // The 99 was saved before the reset, so a load that finds 5 shows that the old save doesn't
    // come back.
    EXPECT_EQ(data.load()["coins"], 5);
    EXPECT_EQ(data.get("question"), 3);
}

TEST_F(Store, AResourceThatIsMissingOrNoJsonThrows) {
    EXPECT_THAT([&] { data.load("data/none.json", Folder::resource); },
                ThrowsMessage<std::exception>(AllOf(StartsWith("data:loadFileFromPath"), EndsWith("data/none.json"))));
    // This file exists but is an image, so the error comes from decoding and not from loading as
    // above.
    EXPECT_THAT([&] { data.load("img/icon_coin.png", Folder::resource); },
                ThrowsMessage<std::exception>(StartsWith("data:decodeFile")));
}

} // namespace
