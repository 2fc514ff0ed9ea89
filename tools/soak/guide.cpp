/*
 * Leads a session through the game by tapping the buttons that are live at the moment. `walk`
 * repeats `takeAStep` until a condition holds, and `leadToTitle` and `leadToPlay` supply that
 * condition and the names of the buttons that lead there. `require` turns a broken promise or a
 * reported fault into an exception, and `walk` calls it before each step. `giveProgress` takes no
 * steps: it fills in the player's data and restarts the game.
 */
#include "soak/guide.h"

#include "drive/Session.h"
#include "drive/inspect.h"
#include "game/App.h"
#include "game/data/Campaign.h"
#include "game/data/PlayData.h"

#include <nlohmann/json.hpp>

namespace soak {

using namespace game;
using drive::Session;

namespace {

using Names = std::initializer_list<std::string_view>;

// How long the game runs on after a tap, so that it can react before the buttons are looked up
// again.
constexpr Duration glance = 300ms;
// Measured on the session's clock. At 300 ms or more a step, that is about 2000 steps at most.
constexpr Duration longestWalk = 10min;

/// What quits the game, wipes it, or leaves the play scene early.
const Names neverPressed{"yesButton", "resetButton", "pauseBtn", "homeButton"};

bool isAmong(Names names, const DisplayObject* button) {
    return std::ranges::count(names, button->name) > 0;
}

/// Mostly a button that leads on. A guided visit may insist on another, and a card on a touch anywhere.
void takeAStep(Session& session, Names leadingOn) {
    engine::Random& random = session.random;
    auto buttons = drive::liveButtons(session);
    std::erase_if(buttons, [](const auto* button) { return isAmong(neverPressed, button); });
    const auto leadsOn = [&](const auto* button) { return isAmong(leadingOn, button); };
    // One time in ten the other buttons stay in the draw, which gets past a visit that waits for
    // one of them.
    if (std::ranges::any_of(buttons, leadsOn) && random.between(1, 10) > 1)
        std::erase_if(buttons, std::not_fn(leadsOn));

    if (!buttons.empty())
        session.tap(drive::touchPoint(*random.pick(buttons)));
    else if (random.between(1, 5) == 1)
        session.tap(session.app().root.center());
    // Waits even if nothing was tapped. Otherwise the clock would stand still and `walk` could go
    // round forever.
    session.wait(glance);
}

void walk(Session& session, Names leadingOn, const std::function<bool()>& hasArrived) {
    // Arrival is tested first, so a walk that is already there taps nothing.
    for (const Duration start = session.clock.elapsed; !hasArrived(); takeAStep(session, leadingOn))
        require(session, session.clock.elapsed - start < longestWalk, "there is no way on from here");
}

bool isLive(Session& session, std::string_view button) {
    return std::ranges::count(drive::liveButtonNames(session), button) > 0;
}

} // namespace

void require(Session& session, bool holds, std::string_view complaint) {
    // A fault outweighs the condition, so `require(session, true)` still checks for faults.
    if (session.log.faults() > 0)
        complaint = "the game reported a fault, which is in the log";
    else if (holds)
        return;
    // Text in the state may be broken UTF-8 after damage. Replacing such bytes keeps `dump` from
    // throwing an error of its own in place of the complaint.
    throw std::runtime_error(std::string(complaint) + ": " +
                             drive::state(session).dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

// Only looks once and doesn't wait for the button to appear. The names in `neverPressed` don't
// hold here.
bool press(Session& session, std::string_view button) {
    const auto buttons = drive::liveButtons(session);
    const auto found = std::ranges::find(buttons, button, &DisplayObject::name);
    if (found == buttons.end())
        return false;
    session.tap(drive::touchPoint(**found));
    session.wait(glance);
    return true;
}

void leadToTitle(Session& session) {
    const auto isAtTitle = [&] { return drive::sceneName(session) == "title" && isLive(session, "playButton"); };
    // A title that is about to be left doesn't count.
    const auto staysAtTitle = [&] {
        // Watches the title for a second, then looks again, since something may have covered the
        // button meanwhile.
        return isAtTitle() && !session.waitUntil([&] { return drive::sceneName(session) != "title"; }, 1s) &&
               isAtTitle();
    };
    walk(session,
         {"returnButton", "backButton", "skipButton", "resumeButton", "chooseButton", "nextButton", "noButton",
          "cancel", "Back", "Close"},
         staysAtTitle);
}

void leadToPlay(Session& session) {
    walk(session, {"playButton", "primaryButton", "stateButton"},
         [&] { return drive::sceneName(session) == "gameScene"; });
}

void giveProgress(Session& session) {
    engine::Random& random = session.random;
    const Campaign& campaign = session.app().root.campaign();
    brio::Data& data = session.app().root.data;
    // Capping 1.2 at 1 gives about one player in six the full share, which would otherwise hardly
    // ever come up.
    const double share = std::min(random.real(0, 1.2), 1.0);

    // The first costume is always owned, so the pick below never faces an empty list. The loop
    // skips it so that it isn't listed twice.
    brio::TextList costumes{campaign.Avatars.front().costumes.front().skin};
    for (const Hero& hero : campaign.Avatars)
        for (const Costume& costume : hero.costumes)
            if (costume.skin != costumes.front() && random.real() < share)
                costumes.push_back(costume.skin);
    data.set(keys::unlockedAvatars, costumes);
    data.set(keys::chosenCostume, random.pick(costumes));
    // Often one rank short of winning, so that the screen of a won state comes up too.
    for (const auto& [key, state] : campaign.us_states)
        if (random.real() < share)
            data.set(keys::campaignProgress, key,
                     random.real() < 0.4 ? TOTAL_LEVELS - 1 : random.between(1, TOTAL_LEVELS));

    data.set(keys::coins, random.between(0, 5000));
    data.set(keys::hiScore, random.between(0, 3000));
    // Whatever is drawn beyond the tutorial becomes the one step behind it.
    data.set(keys::tutorialStep, std::min(random.between(2, 30), tutorialSteps + 1));
    data.set(keys::forceTutorial, 2);
    data.set(keys::useGacha, true);
    data.set(keys::visitTitle, 3);
    for (const auto countdown :
         {keys::triggerSale, keys::triggerLiftWeb, keys::triggerLiftApp, keys::triggerTrivia, keys::ratePrompt})
        data.set(countdown, random.between(1, 8));
    // The game starts again with these values. Callers take their references to the root and its
    // data only after this.
    session.restart();
}

} // namespace soak
