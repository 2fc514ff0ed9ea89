/*
 * Plays one long session and checks that the title screen holds the same live things each time the
 * game comes back to it, so that anything left behind by play or menus shows up. A turn walks to
 * the play scene, plays with a random skill, returns, opens one of the menus and compares.
 */
#include "drive/Session.h"
#include "drive/inspect.h"
#include "drive/player/Player.h"
#include "game/App.h"
#include "plugins/Stage/Stage.h"
#include "soak/Round.h"
#include "soak/guide.h"

#include <nlohmann/json.hpp>

namespace soak {

using namespace game;
using drive::Session;

namespace {

/// Once its entrance is over. The hero is put into that costume first, since each has a sheet of its own size.
engine::Json liveOnTitle(Session& session, const brio::MaybeText& costume) {
    leadToTitle(session);
    // Play and shopping may have changed the costume. The scene is rendered anew only then, as the
    // setting alone wouldn't replace the hero who is already there.
    if (Root& root = session.app().root; root.data.get(keys::chosenCostume) != costume) {
        root.data.set(keys::chosenCostume, costume);
        root.renderScene("title", true);
    }
    session.wait(10s);
    return drive::state(session).at("live");
}

void browse(Session& session) {
    constexpr std::string_view doors[] = {"shopButton", "optionButton", "electionButton"};
    const std::string_view door = session.random.pick(doors);
    // One of the doors must be there, while the buttons behind it are pressed only where they
    // exist.
    require(session, press(session, door), "the title lacks a button");
    session.wait(1s);
    for (const char* button : {"creditsButton", "linkButton", "gachaButton", "buyButton"})
        if (press(session, button))
            session.wait(2s);
}

} // namespace

void marathonRound(Round& round) {
    Session session({.seed = round.seed});
    giveProgress(session);
    Root& root = session.app().root;
    root.dispatcher.subscribe(root.scope, plugins::STAGE.ready, [&] { ++round.tally["scene changes"]; });

    const brio::MaybeText costume = root.data.get(keys::chosenCostume);
    const engine::Json first = liveOnTitle(session, costume);
    // Looked at only between turns, so the last one may run past the given minutes.
    while (session.clock.elapsed < round.size * 1min) {
        leadToPlay(session);
        drive::Player(session, session.random.pick(drive::skills)).play(2min);
        leadToTitle(session);
        browse(session);
        const engine::Json live = liveOnTitle(session, costume);
        require(session, live == first, "the title held " + first.dump() + " at first");
        ++round.tally["titles that held " + live.dump()];
    }
    // Cut down to whole minutes: 12.7 counts as 12.
    round.tally["minutes"] = static_cast<int>(session.clock.elapsed / 1min);
}

} // namespace soak
