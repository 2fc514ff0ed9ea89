/*
 * Lets one simulated player play the game again and again within a single session. Visits and
 * tutorial tries both go through enter, which writes the player's data and waits for a new game
 * scene, and then hand the session to a Player with a limit of 20 minutes. The session and its
 * random generator carry on between calls, so the order of calls affects what each one draws.
 */
#include "tune/Trial.h"

#include "drive/player/Player.h"
#include "game/App.h"
#include "game/data/Campaign.h"
#include "game/data/PlayData.h"
#include "game/view/vHud.h"
#include "plugins/Stage/SceneGroup.h"
#include "plugins/Stage/Stage.h"

namespace tune {

using namespace game;
using drive::Player;

namespace {

constexpr Duration longestVisit = 20min;

} // namespace

// The skill is kept by reference and must outlive the trial.
Trial::Trial(const drive::Skill& skill, std::uint64_t seed, int otherRanks)
    : skill_(skill), otherRanks_(otherRanks), session_({.seed = seed}) {
    session_.step();
}

VisitResult Trial::visit(const std::string& sizeClass, int rank) {
    // One past the last step marks the tutorial as finished.
    enter(tutorialSteps + 1, sizeClass, rank);
    Root& root = session_.app().root;
    const Duration start = root.runtime.now();
    Player(session_, skill_).play(longestVisit);
    // The score is read off the display's text. A "hud" of another type, or a text that doesn't
    // start with a number, throws.
    const auto& hud = dynamic_cast<const vHud&>(*root.Stage().getCurrentScene()->get("hud"));
    return {root.runtime.now() - start, std::stoi(hud.scoreAmt->text())};
}

int Trial::goal(const std::string& sizeClass, int rank) {
    // Ranks count from 1 and levels from 0. An unknown size class or rank throws.
    return session_.app().root.campaign().sizeClasses.at(sizeClass).levels.at(static_cast<std::size_t>(rank) - 1).goal;
}

bool Trial::passesTutorial(int step) {
    enter(step, "Small", 1);
    const brio::Data& data = session_.app().root.data;
    // The try is won once the stored step passes the one entered; any outcome but done counts as a
    // loss.
    return Player(session_, skill_).play(longestVisit, [&] { return data.get(keys::tutorialStep) > step; }) ==
           Player::Outcome::done;
}

void Trial::enter(int tutorialStep, const std::string& sizeClass, int rank) {
    // Checked at each entry, so a fault logged during one visit stops the trial at the next.
    if (session_.log.faults() > 0)
        throw std::runtime_error("the game reported a fault, which is in the log");
    Root& root = session_.app().root;
    const Campaign& campaign = root.campaign();
    // Takes the first state of that size class; the campaign must have one.
    const std::string& state =
        std::ranges::find(campaign.us_states, sizeClass, [](const auto& entry) { return entry.second.level; })->first;
    root.data.set(keys::chosenCostume, session_.random.pick(campaign.Avatars).costumes.front().skin);
    root.data.set(keys::tutorialStep, tutorialStep);
    keys::NumberMap progress;
    for (const auto& [key, record] : campaign.us_states)
        progress[key] = key == state ? rank : otherRanks_;
    root.data.set(keys::campaignProgress, progress);

    // Noted before the new scene is asked for, so that the wait can tell when it has been
    // replaced. Without the wait, play could begin in the old scene.
    const auto leaving = root.Stage().getCurrentScene();
    root.renderScene("gameScene", true, {.gameLevel = rank, .us_state = state});
    session_.waitUntil([&] { return root.Stage().getCurrentScene() != leaving; });
}

} // namespace tune
