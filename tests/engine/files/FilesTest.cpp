/*
 * Exercises file access against real temporary folders: which names are accepted, what a failed
 * write leaves behind, and how settings, fonts and JSON text are read. Writes return an error that
 * is true on failure, so EXPECT_TRUE on a write means it was refused. The background writer
 * accepts work first and hands over late failures through settle(), so a test has to settle, wait
 * or destroy the writer before it looks at the disk.
 */
#include "engine/files/BackgroundWriter.h"
#include "engine/files/Bitmap.h"
#include "engine/files/Json.h"
#include "engine/files/SoundFile.h"
#include "support/TestRuntime.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <future>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace {

using namespace engine;
using namespace std::string_view_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

struct Folders : testing::Test, support::TestRuntime {
    const Files& files = runtime.files;
};

TEST_F(Folders, NoNameLeavesItsFolder) {
    // The sv suffix matters for the last name: its length includes the zero byte, which a plain C
    // string would end at.
    for (const auto name : {"../a"sv, "a/../../b"sv, "/etc/passwd"sv, ""sv, "a\0b"sv}) {
        EXPECT_FALSE(files.path(name, Folder::documents)) << name;
        EXPECT_TRUE(files.write(name, "x", Folder::documents)) << name;
    }
    EXPECT_TRUE(files.write("a", "x", Folder::resource));
    // A refused write must not even create the folder it was meant for.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(Folders, AFailedWriteIsReportedAndKeepsTheOldContent) {
    ASSERT_FALSE(files.write("deep/save", "old\0er"sv, Folder::documents));
    // The new content goes through the name save.part before it replaces the save. A folder of
    // that name makes the write fail while the old save is untouched.
    std::filesystem::create_directory(*files.path("deep/save.part", Folder::documents));
    EXPECT_TRUE(files.write("deep/save", "new", Folder::documents));
    // The zero byte within the text has to survive the round trip.
    EXPECT_EQ(files.read("deep/save", Folder::documents), "old\0er"sv);
    EXPECT_FALSE(files.read("deep", Folder::documents));
}

TEST_F(Folders, TheBackgroundWriterKeepsTheOrderAndReportsWhatFailsLate) {
    const auto saves = folder.path() / "saves";
    {
        BackgroundWriter writer;
        for (int i = 0; i < 50; ++i)
            ASSERT_FALSE(writer.write(saves / "a", std::to_string(i)));
        // A folder that isn't empty can't be replaced by a file, and that shows when the write is
        // carried out, not when it is queued.
        std::filesystem::create_directories(saves / "b" / "in the way");
        ASSERT_FALSE(writer.write(saves / "b", "lost"));
        ASSERT_FALSE(writeFile(saves / "plain", ""));
        // The parent is a plain file, so this fails in the call itself and doesn't turn up among
        // the failures of settle().
        EXPECT_TRUE(writer.write(saves / "plain" / "c", "at once"));
        const auto failures = writer.settle();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(failures[0].file, saves / "b");
        // Failures are handed over once, after which the writer takes up its work again.
        EXPECT_TRUE(writer.settle().empty());
        // Nothing waits for this write, so the writer's destructor has to finish it before the
        // block ends.
        ASSERT_FALSE(writer.write(saves / "a", "last"));
    }
    EXPECT_EQ(readFile(saves / "a"), "last");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        left.push_back(entry.path().filename());
    // No draft may be left over, neither from the fifty writes nor from the failed one.
    EXPECT_THAT(left, testing::UnorderedElementsAre("a", "b", "plain"));
}

TEST_F(Folders, NothingWrittenAfterAFailureLandsUntilTheFailureIsHandedOver) {
    const auto saves = folder.path() / "saves";
    BackgroundWriter writer;
    std::filesystem::create_directories(saves / "store" / "in the way");
    ASSERT_FALSE(writer.write(saves / "store", "coins"));
    // This write could succeed by itself, but it was queued after one that fails. Landing it would
    // put a later state on disk without the earlier one, so it is held back and reported as well.
    ASSERT_FALSE(writer.write(saves / "reward", "taken"));
    const auto failures = writer.settle();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[1].file, saves / "reward");
    EXPECT_FALSE(std::filesystem::exists(saves / "reward"));
    // Once settle() has handed over the failures, the same file can be written again.
    ASSERT_FALSE(writer.write(saves / "reward", "again"));
    EXPECT_TRUE(writer.settle().empty());
    EXPECT_EQ(readFile(saves / "reward"), "again");
}

TEST_F(Folders, NoFileIsWrittenThroughAFolderThatIsALink) {
    const support::TempFolder outside;
    std::filesystem::create_directories(folder.path() / "documents");
    // One link stands in for a folder inside the documents, the other for the whole temporary
    // folder. Both lead out of the tree.
    std::filesystem::create_symlink(outside.path(), folder.path() / "documents/services");
    std::filesystem::create_symlink(outside.path(), folder.path() / "temporary");
    EXPECT_FALSE(files.path("services/purchases.json", Folder::documents));
    EXPECT_TRUE(files.write("services/purchases.json", "x", Folder::documents));
    EXPECT_TRUE(files.write("share.png", "x", Folder::temporary));
    BackgroundWriter writer;
    // As the last part of the path a link is acceptable, because the write replaces the link
    // itself and doesn't go through it.
    EXPECT_FALSE(writer.write(*files.path("services", Folder::documents), "in the link's place"));
    writer.wait();
    EXPECT_EQ(files.read("services", Folder::documents), "in the link's place");
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
}

TEST_F(Folders, ADraftsNameTakenByAnythingButAFileIsPassedOver) {
    const auto save = folder.path() / "save";
    const auto outside = folder.path() / "outside";
    ASSERT_FALSE(writeFile(outside, "theirs"));
    // Three names a draft would take are occupied: by a folder, by a link that would lead the
    // write into another file, and by a FIFO, where opening for writing would wait for a reader.
    std::filesystem::create_directory(save.native() + ".part-1");
    std::filesystem::create_symlink(outside, save.native() + ".part-2");
    ASSERT_EQ(::mkfifo((save.native() + ".part-3").c_str(), 0644), 0);
    BackgroundWriter writer;
    // The second round shows that the occupied names are passed over again when the save already
    // exists.
    for (const char* content : {"first", "second"}) {
        ASSERT_FALSE(writer.write(save, content));
        EXPECT_TRUE(writer.settle().empty());
        EXPECT_EQ(readFile(save), content);
    }
    EXPECT_EQ(readFile(outside), "theirs");
}

TEST_F(Folders, ARenameNeverReplaces) {
    ASSERT_FALSE(files.write("a", "1", Folder::documents));
    ASSERT_FALSE(files.write("b", "2", Folder::documents));
    // A plain POSIX rename would silently replace b, so the check for an existing target has to
    // come from the engine.
    EXPECT_TRUE(files.rename("a", "b", Folder::documents));
    EXPECT_FALSE(files.rename("a", "c", Folder::documents));
    EXPECT_EQ(files.read("b", Folder::documents), "2");
    EXPECT_EQ(files.read("c", Folder::documents), "1");
}

TEST_F(Folders, SettingsAreOverriddenWhollyOrNotAtAll) {
    const auto file = folder.path() / "mine.json";
    const std::string font = runtime.settings["fonts.system"];
    // The first and last entries hold a valid value ahead of the mistake, so the font would change
    // if values were applied while reading. The column is counted from 1: the stray brace is the
    // eleventh character of its line.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"fonts.system": "x", "typo": "y"})", "\"typo\""},
        {R"({"fonts.system": 3})", "isn't a text"},
        {"[", "mine.json"},
        {"{\n  \"fonts.system\": \"x\",\n  \"typo\": }", "at line 3, column 11"}};
    for (const auto& [content, reason] : refused) {
        ASSERT_FALSE(writeFile(file, content));
        EXPECT_THAT([&] { runtime.settings.override(file); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        EXPECT_EQ(runtime.settings["fonts.system"], font);
    }
    ASSERT_FALSE(writeFile(file, R"({"network.testPage": "here"})"));
    runtime.settings.override(file);
    EXPECT_EQ(runtime.settings["network.testPage"], "here");
    // A key that the file doesn't mention keeps its value.
    EXPECT_EQ(runtime.settings["fonts.system"], font);
}

TEST_F(Folders, EveryReaderTakesOnlyARegularFileAndNeverWaits) {
    const fs::path file = folder.path() / "strange";
    // One folder serves in every role, so the same strange file can be read as a resource and as a
    // save.
    const Files inFolder({.resource = folder.path(), .documents = folder.path(), .temporary = folder.path()});
    const std::pair<const char*, std::function<bool()>> readers[] = {
        {"readFile", [&] { return readFile(file).has_value(); }},
        {"a resource", [&] { return inFolder.read("strange").has_value(); }},
        {"a save", [&] { return inFolder.read("strange", Folder::documents).has_value(); }},
        {"a picture", [&] { return readPngSize(file).has_value(); }},
        {"a sound", [&] { return SoundFile::open(file).has_value(); }},
        {"the settings", [&] { return (runtime.settings.override(file), true); }},
    };
    // Each kind defeats a simple reader differently: opening a FIFO waits for a writer, /dev/zero
    // has no end, and a folder can be opened but not read as a file.
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { fs::create_directory(file); }},
    };
    for (const auto& [kind, make] : kinds) {
        fs::remove_all(file);
        make();
        for (const auto& [reader, read] : readers) {
            SCOPED_TRACE(fmt::format("{} reads {}", reader, kind));
            // The read needs a thread of its own so that a hang can be noticed. Without the async
            // policy it could be deferred until get() and block the test.
            auto reading = std::async(std::launch::async, [&] {
                try {
                    return read();
                } catch (const std::runtime_error& error) {
                    EXPECT_THAT(error.what(), HasSubstr("isn't a regular file"));
                    return false;
                }
            });
            if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
                ADD_FAILURE() << "it waits";
                // A writer lets a reader of the FIFO go on.
                const Descriptor writer(file, O_WRONLY);
            }
            EXPECT_FALSE(reading.get());
        }
    }
}

TEST_F(Folders, AReadSaysWhyItTookNothing) {
    const fs::path file = folder.path() / "file";
    ASSERT_FALSE(writeFile(file, std::string(largestStored, 'x')));
    // The limit is inclusive: exactly largestStored bytes are read, and one byte over a limit is
    // refused.
    EXPECT_EQ(readFile(file), std::string(largestStored, 'x'));
    EXPECT_EQ(readFile(file, {.limit = largestStored - 1}).error, FileError::tooLarge);
    EXPECT_EQ(readFile(folder.path() / "none").error, std::errc::no_such_file_or_directory);
    fs::create_symlink(file, folder.path() / "link");
    EXPECT_TRUE(readFile(folder.path() / "link"));
    // Links are followed unless the caller asks otherwise, and then the error names the link as
    // the reason.
    EXPECT_EQ(readFile(folder.path() / "link", {.followsLinks = false}).error, FileError::aLink);
    EXPECT_EQ(files.read("../file", Folder::documents).error, std::errc::invalid_argument);
}

TEST_F(Folders, AFontMayBeGivenByItsWholePath) {
    const fs::path copy = folder.path() / "mine.ttf";
    // The setting is relative to the resources, while the copy lies outside them and is given by
    // an absolute path.
    fs::copy_file(fs::path(HAVOC_RESOURCES) / runtime.settings["fonts.system"], copy);
    runtime.assets.addFont("Mine", copy);
    EXPECT_NE(runtime.assets.font("Mine"), nullptr);
    EXPECT_EQ(logged, "");
}

TEST(JsonText, IsRefusedWhenItNestsTooDeeply) {
    const std::string opening(100000, '[');
    EXPECT_FALSE(parseJson(opening + std::string(opening.size(), ']')));
    // Here the brackets stand inside a string, after an escaped quote, so they are no nesting and
    // the text is valid.
    EXPECT_TRUE(parseJson(R"("\")" + opening + '"'));
}

} // namespace
