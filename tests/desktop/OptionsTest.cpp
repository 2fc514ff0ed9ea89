/*
 * Checks what the desktop program accepts at its start: flags, the data folder, the settings file
 * and the device's screen. Refusals are exceptions whose text must name the culprit on a single
 * line, which `isOneLineWith()` verifies. The folder and settings tests work on real files in a
 * temporary folder.
 */
#include "desktop/Options.h"
#include "desktop/Folders.h"
#include "desktop/SettingsRules.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace desktop;
using engine::Size;
using namespace testing;
namespace fs = std::filesystem;

auto isOneLineWith(const std::string& text) {
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
}

TEST(Options, AreReadFromTheFlags) {
    EXPECT_EQ(parseOptions({})->device, Device::android);
    // A value may follow its flag as a separate argument or after an equals sign.
    const auto options = parseOptions({"--size", "450x800", "--fullscreen", "--device=ios", "--data-dir", "saves"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->size, Size(450, 800));
    EXPECT_TRUE(options->fullscreen);
    EXPECT_EQ(options->device, Device::ios);
    // A relative folder is resolved against the current one, so it keeps its meaning if that
    // changes later.
    EXPECT_EQ(options->dataDir, std::filesystem::current_path() / "saves");
}

TEST(Options, ABadOneGetsOneLineThatNamesIt) {
    // The sizes fail for a missing part, a zero, a third part and a number too large for an int.
    // The rest are a flag without a value, an unknown device, an empty path and an unknown flag.
    const std::vector<std::string> cases[] = {
        {"--size", "450"}, {"--size", "0x800"}, {"--size", "450x800x2"}, {"--size", "99999999999x800"},
        {"--size"},        {"--device", "pc"},  {"--data-dir", ""},      {"--loud"}};
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { parseOptions(arguments); }, isOneLineWith(arguments[0]));
}

TEST(Options, ADataFolderThatCantBeMadeOrWrittenIsRefusedByName) {
    const support::TempFolder folder;
    const fs::path file = folder.path() / "file";
    ASSERT_FALSE(engine::writeFile(file, ""));
    // The link exists but its target doesn't, so it is neither a folder nor a free name.
    fs::create_symlink(folder.path() / "nowhere", folder.path() / "dangling");
    for (const fs::path& refused :
         {file, file / "below", fs::path("/proc/x"), folder.path() / "dangling", fs::path("/proc/self")})
        EXPECT_THAT([&] { makeDataFolder(refused); }, isOneLineWith("The data folder " + refused.native()));
    makeDataFolder(folder.path() / "new/data");
    EXPECT_TRUE(fs::is_directory(folder.path() / "new/data"));
    // Whatever is done to find out if the folder can be written, nothing may be left in it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "new/data"), {}), 0);
}

TEST(Options, ASettingThatTheDocsDontAllowIsRefusedByName) {
    const support::TempFolder folder;
    const engine::Files::Folders folders{HAVOC_RESOURCES, folder.path(), folder.path()};
    const fs::path file = folder.path() / "mine.json";
    const std::pair<const char*, const char*> refused[] = {
        {R"({"store.keyText": ""})", "store.keyText"},
        {R"({"desktop.ads": "loud"})", "desktop.ads"},
        {R"({"rewards.timeEndpoint": "http://time.example.org"})", "rewards.timeEndpoint"},
        {R"({"rewards.timeKey": "short"})", "rewards.timeKey"},
        {R"({"analytics.gameKey": "0000000000000000000000000000000g"})", "analytics.gameKey"},
        {R"({"analytics.secretKey": ""})", "analytics.secretKey"},
    };
    for (const auto& [content, key] : refused) {
        // The file is overwritten in each pass, so it holds one bad setting at a time and the
        // message can only be about that.
        ASSERT_FALSE(engine::writeFile(file, content));
        EXPECT_THAT([&] { checkSettings(folders, file); },
                    isOneLineWith(fmt::format("mine.json: the setting \"{}\"", key)));
    }
    // The doubled braces are how fmt writes a single one; only `{}` is filled in, with a key of 40
    // letters.
    ASSERT_FALSE(engine::writeFile(file, fmt::format(R"({{"desktop.ads": "none", "store.keyText": "red fox",
        "rewards.timeEndpoint": "https://time.example.org", "rewards.timeKey": "{}"}})",
                                                     std::string(40, 'k'))));
    EXPECT_NO_THROW(checkSettings(folders, file));
    // An empty path means that no settings file was given, which is no error.
    EXPECT_NO_THROW(checkSettings(folders, {}));
}

TEST(DeviceProfile, TheScreenIsAlwaysUpright) {
    EXPECT_EQ(factsOf(Device::ios, {768, 1024}).screenPixels, Size(768, 1024));
    // A wide screen keeps its height and gets the width of an upright 9:16 one: 1080 * 9 / 16 =
    // 607.5, cut to 607.
    EXPECT_EQ(factsOf(Device::ios, {1920, 1080}).screenPixels, Size(607, 1080));
}

} // namespace
