/*
 * Checks the pause popup in a live session: a tap made before it has finished opening goes
 * unanswered, its switches write to the stored settings, and its answers arrive as messages in the
 * order of the taps.
 */
#include "game/view/popups/PausePopup.h"

#include "drive/Script.h"
#include "drive/Session.h"
#include "game/App.h"

#include <gmock/gmock.h>

namespace {

using namespace game;

TEST(PausePopup, AnswersOnceItIsOpenAndItsSwitchesWriteTheSettings) {
    drive::Session session;
    session.step();
    Root& root = session.app().root;
    std::vector<std::string> answers;
    Scope listening(root.scope);
    root.dispatcher.subscribe(listening, PausePopup::result,
                              [&](const Pressed& pressed) { answers.emplace_back(pressed.buttonName); });
    root.data.set(keys::sfx, false);
    root.audio.crossfadeBackground("music/splash.mp3");
    // Taken before the switch is tapped, so that the channel checked after the fade is the one
    // that was playing.
    const engine::Channel& music = root.runtime.audio.channel(root.audio.currentBackgroundChannel);
    root.make<PausePopup>()->open();

    std::ostringstream out;
    drive::runScript(session, R"(
        wait 100
        tap homeButton
        wait 200
        tap soundToggle
        expect sfx true
        tap musicToggle
        expect music false
        wait 350)",
                     out);
    EXPECT_FALSE(music.isActive());
    // The tap on homeButton came too early, and switching the music off reports nothing, unlike
    // switching it on.
    EXPECT_THAT(answers, testing::IsEmpty());

    drive::runScript(session, "tap musicToggle\nexpect music true\ntap resumeButton", out);
    EXPECT_THAT(answers, testing::ElementsAre("turnOnMusic", "resumeButton"));
}

} // namespace
