/*
 * Damages a player's saves, or one of the game's data files, and then visits the scenes that go
 * with them. `fuzzSaves` gives each mutation a data folder of its own and walks through the game
 * by touches. `fuzzData` lets the seed choose a file from a table that pairs it with a visit, and
 * starts from a player with progress. The visits render scenes directly, so they don't depend on
 * finding a way through the menus.
 */
#include "drive/player/Player.h"
#include "game/App.h"
#include "game/data/Campaign.h"
#include "game/data/PlayData.h"
#include "game/view/popups/CreditsPopup.h"
#include "game/view/popups/TriviaPopup.h"
#include "soak/fuzz/Fuzzer.h"
#include "soak/guide.h"

#include <nlohmann/json.hpp>

namespace soak {

using namespace game;
using drive::Session;
namespace fs = std::filesystem;

namespace {

void visit(Session& session, std::string_view scene, SceneParameters parameters = {}) {
    session.app().root.renderScene(scene, true, std::move(parameters));
    show(session, 1s);
}

void visitMenus(Session& session) {
    for (const char* scene : {"pickCandidate", "title", "setting", "shop", "selectState"})
        visit(session, scene);
}

void play(Session& session, int tutorialStep) {
    Root& root = session.app().root;
    // Stored before the scene is rendered, so that the scene starts from this step. A step of
    // `tutorialSteps + 1` lies behind the tutorial.
    root.data.set(keys::tutorialStep, tutorialStep);
    visit(session, "gameScene", {.gameLevel = session.random.between(1, TOTAL_LEVELS), .us_state = "arizona"});
    for (int second = 0; second < 15; ++second) {
        drive::Player(session, drive::flawless).play(1s);
        root.runtime.display.paint();
    }
}

/// The store and the reward files of a player who has collected both rewards, as plain JSON.
std::map<std::string, std::string> sampleSaves(Fuzzer& fuzzer) {
    Session session = fuzzer.newSession();
    giveProgress(session);
    return {{std::string(brio::Data::storeFile), session.app().root.data.persisted().dump()},
            {"rewardsData", R"({"days": [true, true, false, false, false, false, false], "count": 2,
                                "lastTimeCollected": "Sun Jan 06 2030 11:00:00.000"})"},
            {"timedRewardsData", R"({"waitTier": 3, "timeToNextGift": "Mon Jan 07 2030 11:30:00.000",
                                     "timeExited": "Mon Jan 07 2030 11:00:00.000"})"}};
}

/// Makes the mission the only one that the campaign plays.
void standInForAll(const fs::path& mission) {
    // The folder is listed in full first, since the loop removes and creates entries in it, and an
    // iterator needn't cope with that.
    const std::vector<fs::path> files{fs::directory_iterator(mission.parent_path()), {}};
    // The links go by path, so whatever is later written over the mission shows under all the
    // other names as well.
    for (const fs::path& file : files)
        if (file != mission && fs::remove(file))
            fs::create_symlink(mission, file);
}

} // namespace

void fuzzSaves(Round& round) {
    Fuzzer fuzzer(round);
    const auto saves = sampleSaves(fuzzer);
    // The store is listed three times, so three rounds in five damage it. Its name here must equal
    // `brio::Data::storeFile`, or `saves.at` throws.
    constexpr const char* names[] = {"brio_persistent", "brio_persistent", "brio_persistent", "rewardsData",
                                     "timedRewardsData"};
    const std::string name = fuzzer.random.pick(names);
    fuzzer.feed(saves.at(name), [&](const std::string& text) {
        // Declared before the session, so that the folder outlives the game that uses it.
        const support::TempFolder folder;
        for (const auto& [file, content] : saves)
            overwrite(folder.path() / file, file == name ? text : content);
        // The empty braces pass a default log in place of the silent one.
        Session session = fuzzer.newSession({.dataDir = folder.path()}, {});
        leadToTitle(session);
        leadToPlay(session);
        leadToTitle(session);
        visit(session, "shop");
        require(session, session.app().root.data.get(keys::coins) >= 0, "the coins are negative");
        // A file with this ending means that the game set the save aside, which counts as not
        // taken.
        return !fs::exists(folder.path() / (name + ".damaged-1"));
    });
}

void fuzzData(Round& round) {
    Fuzzer fuzzer(round);
    const std::string mission = fuzzer.pickResource("data/missions", ".json");
    const int step = fuzzer.random.between(1, tutorialSteps);
    const auto campaign = [](Session& session) { play(session, tutorialSteps + 1); };
    const auto tutorial = [&](Session& session) { play(session, step); };
    const auto everything = [&](Session& session) { visitMenus(session), campaign(session); };
    const auto credits = [](Session& session) { session.app().root.make<CreditsPopup>()->open(); };
    const auto trivia = [](Session& session) {
        session.app().root.make<TriviaPopup>()->open();
        // The result of `press` is ignored, as a damaged popup may well lack a button.
        for (const char* button : {"skip", "skip", "answer"})
            show(session, 1s), press(session, button);
    };
    const std::pair<std::string, std::function<void(Session&)>> files[] = {
        {mission, campaign},
        {"data/" + tutorialMissionName(step) + ".json", tutorial},
        {"data/dropObjects.json", campaign},
        {"data/dropSFX.json", campaign},
        {"data/treasure.json", [](Session& session) { play(session, 9); }},
        {"data/bonusMode.json", [](Session& session) { play(session, 1); }},
        {"data/gameLevel.json", everything},
        {"data/credits.json", credits},
        {"data/trivia.json", trivia},
        {"data/leaderboards.json", visitMenus},
        {"data/localGameServices.json", visitMenus},
        {fuzzer.pickResource("layouts", ".json"), everything},
        {fuzzer.pickResource("img", ".frames.json"), everything}};

    // Seed 27 with these 13 entries gives 1, the tutorial mission. A new entry therefore changes
    // which file a seed stands for.
    const auto& [name, use] = files[round.seed % std::size(files)];
    if (name == mission)
        standInForAll(fuzzer.resources() / mission);
    fuzzer.feedResource(name, [&use = use](Session& session) {
        // This has to come first: it sets a tutorial step of its own, which would replace the one
        // that `play` chooses.
        giveProgress(session);
        use(session);
        // Opening the credits takes no game time, so without this they would never be drawn.
        show(session, 1s);
    });
}

} // namespace soak
