#include "desktop/Options.h"

#include <gmock/gmock.h>

namespace {

using namespace desktop;
using engine::Size;
using namespace testing;

TEST(Options, AreReadFromTheFlags) {
    EXPECT_EQ(parseOptions({})->device, Device::android);
    const auto options = parseOptions({"--size", "450x800", "--fullscreen", "--device=ios", "--data-dir", "saves"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->size, Size(450, 800));
    EXPECT_TRUE(options->fullscreen);
    EXPECT_EQ(options->device, Device::ios);
    EXPECT_EQ(options->dataDir, std::filesystem::current_path() / "saves");
}

TEST(Options, ABadOneGetsOneLineThatNamesIt) {
    const std::vector<std::string> cases[] = {
        {"--size", "450"}, {"--size", "0x800"}, {"--size", "450x800x2"}, {"--size", "99999999999x800"},
        {"--size"},        {"--device", "pc"},  {"--data-dir", ""},      {"--loud"}};
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { parseOptions(arguments); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n")))));
}

TEST(DeviceProfile, TheScreenIsAlwaysUpright) {
    EXPECT_EQ(factsOf(Device::ios, {768, 1024}).screenPixels, Size(768, 1024));
    EXPECT_EQ(factsOf(Device::ios, {1920, 1080}).screenPixels, Size(607, 1080));
}

} // namespace
