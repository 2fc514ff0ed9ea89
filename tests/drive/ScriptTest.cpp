/*
 * Runs short scripts against a whole game session and checks that they pass or fail as they
 * should. A script is executed line by line; the first line that doesn't hold throws an error with
 * its number. The tests cover wrong commands and expectations, faults inside the game, taps with
 * and without a dialog in front, recorded links, and repeatable random play.
 */
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "engine/display/Shape.h"
#include "engine/host/Dialogs.h"
#include "engine/host/Links.h"
#include "game/App.h"
#include "game/controller/Button.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace testing;

// If a line fails, the exception passes through and the output so far is lost.
std::string run(drive::Session& session, std::string_view script) {
    std::ostringstream out;
    drive::runScript(session, script, out);
    return out.str();
}

auto failsWith(const std::string& text) {
    return ThrowsMessage<std::runtime_error>(HasSubstr(text));
}

TEST(Script, ALineThatDoesNotHoldFailsByItsNumber) {
    drive::Session session;
    // The session is shared with the lines below: 7 coins are what makes "expect coins 8" and
    // "expect no coins 7" fail.
    run(session, "set coins 7 # a comment\nexpect coins 7\nexpect no coins 8");
    for (const std::string line :
         {"dance", "wait", "wait soon", "wait 5 more", "tap nothing here", "answer OK", "expect coins 8",
          "expect no coins 7", "expect coins {", "expect scene nowhere", "expect text no such words", "expect exit",
          "expect link example", "until button nothing", "setting nonsense 1", "render title {\"typo\": 1}"})
        EXPECT_THAT([&] { run(session, "# first\n\n" + line); }, failsWith("line 3: " + line));
}

TEST(Script, AFaultThatTheGameSurvivesFailsTheLine) {
    drive::Session session({}, Log([](std::string_view) {}));
    session.app().root.scope.after(Duration(100), [] { throw std::runtime_error("heckled"); });
    EXPECT_THAT([&] { run(session, "wait 50\nwait 100"); }, failsWith("line 2"));
}

TEST(Script, ATapGoesThroughTheHitTestAndADialogCoversTheButtons) {
    drive::Session session;
    Display& display = session.runtime().display;
    const auto box = display.make<Shape>(display, Size(40, 40));
    box->setPosition(30, 30);
    box->name = "ballot box";
    int taps = 0;
    game::cButton(*box, game::onTap([&] { ++taps; }));
    // One tap goes by name and one by position, and both land on the box.
    run(session, "expect button ballot box\ntap ballot box\ntap 30 30");
    EXPECT_EQ(taps, 2);

    session.services().interfaces().dialogs.showAlert({"Recount", "Count them\nagain?", {"Never", "Of course"}});
    // The alert's line break matches a space in the script. Tapping the covered box is no error,
    // but the dialog takes the tap and the count stays at 2.
    run(session, "until text them again\nexpect no button ballot box\ntap ballot box\nuntil button Never\n"
                 "answer Of course\nuntil button ballot box");
    EXPECT_EQ(taps, 2);
}

TEST(Script, LinksAreRecorded) {
    drive::Session session;
    session.services().interfaces().links.open("https://example.org/manifesto");
    // Part of the address is enough to match, and a link doesn't count as mail.
    run(session, "expect link /manifesto\nexpect no mail manifesto");
}

TEST(Script, TheSameSeedGivesTheSameState) {
    const auto play = [] {
        drive::Session session({.seed = 5});
        // The state is printed halfway and at the end, so runs that drift apart and meet again are
        // caught too.
        return run(session, "monkey 150\nstate\nmonkey 150\nstate");
    };
    const std::string first = play();
    // Without this, two empty outputs would pass as equal.
    EXPECT_THAT(first, HasSubstr("\"textureBytes\":"));
    EXPECT_EQ(play(), first);
}

} // namespace
