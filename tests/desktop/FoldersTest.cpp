/*
 * Points the user's configuration folder at a temporary one and checks that its settings file is
 * found once it exists, but gives way to a path passed in.
 */
#include "desktop/Folders.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(Folders, TheUsersOwnSettingsCountUnlessOthersAreGiven) {
    const support::TempFolder config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    EXPECT_EQ(desktop::findSettings({}), "");

    const auto own = config.path() / "hustings-havoc/settings.json";
    ASSERT_FALSE(engine::writeFile(own, "{}"));
    EXPECT_EQ(desktop::findSettings({}), own);
    EXPECT_EQ(desktop::findSettings("/given.json"), "/given.json");
    ::unsetenv("XDG_CONFIG_HOME");
}
