/*
 * Runs build() over a small source tree in a temporary folder and checks, by its count of rendered
 * files, that a second run does nothing and that a changed recipe, a missing output or a changed
 * tool brings back just what it affects. Each step starts from the outputs and stamps that the one
 * before it left, so their order matters.
 */
#include "sound/Build.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace sound {
namespace {

namespace fs = std::filesystem;

TEST(SoundBuild, RendersOnlyWhatIsStaleAndRemovesWhatHasNoSource) {
    const auto root = fs::path(testing::TempDir()) / ("havoc-sound-" + std::to_string(getpid()));
    const BuildPaths paths{root / "sources", root / "resources", root / "stamps", root / "font", root / "tool"};
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next build() reads it.
    const auto write = [](const fs::path& file, std::string_view text) { std::ofstream(file) << text; };
    fs::create_directories(paths.sources / "music");
    fs::create_directories(paths.sources / "sfx");
    write(paths.soundFont, "never opened, as nothing here has a part");
    write(paths.sources / "sfx/pip.recipe", "length 0.1\nsine 0.1");
    write(paths.sources / "sfx/hiss.recipe", "length 0.1\nnoise 0.1");

    EXPECT_EQ(build(paths).rendered, 2u);
    EXPECT_EQ(build(paths).rendered, 0u);

    write(paths.sources / "sfx/pip.recipe", "length 0.2\nsine 0.2");
    EXPECT_EQ(build(paths).rendered, 1u);
    fs::remove(paths.resources / "sfx/pip.mp3");
    EXPECT_EQ(build(paths).rendered, 1u);
    // The tool had no file until now. Both recipes depend on it, so both are rendered again.
    write(paths.tool, "a new version");
    EXPECT_EQ(build(paths).rendered, 2u);

    fs::remove(paths.sources / "sfx/hiss.recipe");
    EXPECT_EQ(build(paths).rendered, 0u);
    EXPECT_FALSE(fs::exists(paths.resources / "sfx/hiss.mp3"));

    write(paths.sources / "sfx/pip.recipe", "nonsense");
    EXPECT_EQ(build(paths).errors.size(), 1u);
    fs::remove_all(root);
}

} // namespace
} // namespace sound
