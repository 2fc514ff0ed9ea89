/*
 * Plays missions in a scripted session and checks what comes of taps, pauses, crushes and shakes.
 * Play carries the shared state: it gathers falling objects in `dropped` as they are created and
 * counts their ends in `ended`, so the two can be compared. A test first changes `mission`, then
 * calls start(), which puts it among the shared assets and renders the scene, and then works
 * through tapAt() and drive scripts. The soak at the end builds a Play of its own for each seed
 * instead of using the fixture.
 */
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "drive/player/Player.h"
#include "game/App.h"
#include "game/data/PlayData.h"
#include "game/scene/gameScene/Candidate.h"
#include "game/scene/gameScene/Coin.h"
#include "plugins/Stage/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace game;

/// A session on the play scene, which keeps count of what falls.
struct Play {
    // Listening starts only once pickCandidate is up, so what the launch creates isn't counted.
    // Coins are left out because `dropped` has to pair up one to one with `ended`.
    explicit Play(std::uint64_t seed = 1) : session({.seed = seed}) {
        run("until scene pickCandidate\nwait 300");
        root.runtime.display.created.connect(listening, [this](DisplayObject& object) {
            if (dynamic_cast<FallingObject*>(&object) && !dynamic_cast<Coin*>(&object))
                dropped.push_back(object.shared_from_this());
        });
        // Either event closes one entry of `dropped`, which makes `ended` the index of the object
        // to wait for next.
        root.dispatcher.subscribe(listening, GAME.nextDebris, [this] { ++ended; });
        root.dispatcher.subscribe(listening, GAME.removeCurrent, [this] { ++ended; });
    }

    // Runs before the members go, so the session can still be asked. Any test that uses Play
    // therefore also fails on a logged fault.
    ~Play() { EXPECT_EQ(session.log.faults(), 0); }

    void run(std::string_view script) {
        std::ostringstream out;
        drive::runScript(session, script, out);
    }

    // The counts are cleared after the wait, so that leftovers of an earlier visit don't shift the
    // pairing of `dropped` and `ended`.
    void visit(int tutorialStep, int rank = 1, const std::string& state = "arizona") {
        root.data.set(keys::tutorialStep, tutorialStep);
        root.renderScene("gameScene", true, {.gameLevel = rank, .us_state = state});
        session.wait(400ms);
        dropped.clear();
        ended = 0;
    }

    /// Plays `mission` as that step of the tutorial, from its banner on.
    void start(int step = 2) {
        // Stored under the file name of that step, and before visit() renders the scene. That is
        // why a test has to finish its changes to `mission` before it calls start().
        root.runtime.assets.shared<Mission>("data/" + tutorialMissionName(step) + ".json", [this] { return mission; });
        root.trackHelp.setSeenHelp(true);
        visit(step);
        session.wait(200ms);
    }

    /// Taps when the next object has come that far down the screen.
    void tapAt(float height) {
        // Waits up to 10 s for the first object that hasn't ended yet. Heights are fractions from
        // the top: with a screenHeight of 1334, 0.6 means a y of 800.4 or a little more, as the
        // tap comes at the first check past the line. A failed ASSERT leaves only this helper, and
        // the test goes on.
        const std::size_t next = static_cast<std::size_t>(ended);
        ASSERT_TRUE(session.waitUntil(
            [&] { return dropped.size() > next && dropped[next]->y >= height * root.screenHeight; }, 10s));
        session.tap(root.center());
        session.wait(300ms);
    }

    drive::Session session;
    // The order of these members matters: `root` is taken from `session`, `listening` from `root`,
    // and `mission` reads `objects`.
    Root& root = session.app().root;
    Scope listening{root.scope};
    const ObjectData& objects = PlayData(root).objectData;
    // Equal minimum and maximum spawn times and a single kind of debris leave nothing to chance
    // here.
    Mission mission{.goal = 9,
                    .speed_multiplier = 0,
                    .sequences = {{{500}}},
                    .spawn_time_min = 500,
                    .spawn_time_max = 500,
                    .debris = {objects.debris.at("Anvil")}};
    std::vector<Ref<DisplayObject>> dropped;
    int ended = 0;
};

// Each test gets a fresh session with seed 1.
struct PlayScene : testing::Test, Play {};

TEST_F(PlayScene, SweetHitsBuildAComboAndAPlainOneBreaksIt) {
    std::vector<int> worth;
    // A hit is worth more the lower it lands, up to 500 at the bottom: at 0.6 of the height it
    // gives 300, at 0.3 it gives 150. The cast drops the fraction.
    root.dispatcher.subscribe(listening, GAME.hitDebris, [&](const HitDebris& hit) {
        worth.push_back(static_cast<int>(hit.at.y / root.screenHeight * 500));
    });
    start();
    int score = 0;
    // Hits at exactly these heights would bring the score to 300, 900, 1800, 1950 and 2250. Real
    // taps land slightly lower, so the sum uses what each hit reports.
    for (const auto& [height, multiplier] : {std::pair(0.6f, 1), {0.6f, 2}, {0.6f, 3}, {0.3f, 1}, {0.6f, 1}}) {
        tapAt(height);
        score += worth.back() * multiplier;
        const auto texts = drive::visibleTexts(session);
        EXPECT_THAT(texts, testing::Contains(std::to_string(score)));
        // The bool counts as 0 or 1: exactly one combo text from x2 on, and none at x1.
        EXPECT_EQ(std::ranges::count(texts, fmt::format("Combo x{} ", multiplier)), multiplier > 1);
    }
    // The goal counts hits, not points or multipliers, so five taps make 5.
    run("expect text 5/9");
}

TEST_F(PlayScene, OnlyHitsBelowTheLineCountInAZoneMission) {
    mission.game_mode = GameMode::zone;
    // The zone reaches from halfway down to the bottom, so 0.3 misses it and 0.52 is just inside.
    mission.sweetspot_min = 0.5;
    mission.sweetspot_max = 1;
    start();
    tapAt(0.3f);
    run("expect text 0/9\nexpect no text +");
    tapAt(0.52f);
    run("expect text 1/9\nexpect text +");
}

TEST_F(PlayScene, APointsMissionFailsWhenItsObjectsRunOutAndAContinueStartsItAgain) {
    mission.game_mode = GameMode::points;
    // Two taps at 0.1 bring about 50 points each, far below 250, and the limit of two objects is
    // used up.
    mission.goal = 250;
    mission.debris_limit = 2;
    root.data.set(keys::coins, 100);
    start();
    tapAt(0.1f);
    tapAt(0.1f);
    run("expect event Failed Mission\nuntil button coinButton\ntap coinButton");
    // About 150 points. Had the 100 from before the continue been kept, this tap would already
    // reach 250 and win; from zero it takes the second one, at about 300.
    tapAt(0.3f);
    run("expect no event Won Mission");
    tapAt(0.3f);
    run("expect event Won Mission");
}

TEST_F(PlayScene, APauseInTheBannerHoldsTheSurvivalClockAndTheFirstObject) {
    mission.game_mode = GameMode::survival;
    mission.goal = 7;
    start();
    // The pause lasts 20 s against a goal of 7, so a clock that ran on through it would no longer
    // show 7.
    run("wait 1000\ntap pauseBtn\nwait 20000\ntap resumeButton\nwait 1900\nexpect text 7");
    EXPECT_THAT(dropped, testing::IsEmpty());
    tapAt(0.3f);
    run("expect text 6");
}

TEST_F(PlayScene, ABabyHoldsItsCrushBackDuringAPause) {
    mission.sequences = {{{-500}}};
    mission.traps = {objects.traps.at("Baby")};
    bool crushed = false;
    root.dispatcher.subscribe(listening, GAME.gameOver, [&] { crushed = true; });
    start();
    tapAt(0.5f);
    // The crush has to come between 2100 and 3900 ms after the second back. That is at most 4.5 s
    // of play after the tap, so if the pause counted, its five seconds would have brought the
    // crush too early.
    run("wait 300\nback\nwait 5000\nback\nwait 2100");
    EXPECT_FALSE(crushed);
    session.wait(1800ms);
    EXPECT_TRUE(crushed);
}

TEST_F(PlayScene, AChestTappedJustAboveTheGroundEndsOnce) {
    mission.collect_gap_min = 2;
    start(9);
    // A chest that fell on to the ground after this tap would be counted a second time, and
    // `ended` would be 2.
    tapAt(0.9f);
    EXPECT_EQ(dropped.front()->name, "chest");
    EXPECT_TRUE(dropped.front()->isRemoved());
    EXPECT_EQ(ended, 1);
}

TEST_F(PlayScene, AShakeDuringAnotherLeavesTheBackgroundAsItWas) {
    start();
    const auto children = root.Stage().getCurrentScene()->children();
    const Ref<DisplayObject> background =
        *std::ranges::find_if(children, [](const auto& child) { return child->z == 1; });
    const Rect before = background->contentBounds();
    // The second shake starts 200 ms into the first, while the background is still displaced. If
    // it took that place for the resting one, the background would stay there afterwards.
    for (int shake = 0; shake < 2; ++shake) {
        root.dispatcher.send(GAME.dust, root.center());
        session.wait(200ms);
        EXPECT_NE(background->contentBounds(), before);
    }
    session.wait(300ms);
    EXPECT_EQ(background->contentBounds(), before);
}

/// A player who pauses at any moment, and now and then taps for no reason.
TEST_F(PlayScene, ARivalCrushedAfterTheOwnCandidateStillCounts) {
    visit(tutorialSteps + 1);
    const auto walkers = [&] {
        std::vector<const Candidate*> found;
        for (const DisplayObject* object : drive::shownObjects(session))
            if (const auto* walker = dynamic_cast<const Candidate*>(object); walker && walker->isWalking())
                found.push_back(walker);
        return found;
    };
    ASSERT_TRUE(session.waitUntil([&] { return walkers().size() == 8; }, 10s));
    const auto all = walkers();
    // The names are copied before any more time passes, so nothing below depends on the candidates
    // behind the pointers.
    const std::string own = (*std::ranges::find_if(all, &Candidate::ctrl))->name;
    const std::string rival = (*std::ranges::find_if(all, std::not_fn(&Candidate::ctrl)))->name;
    std::vector<std::string> crushed;
    root.dispatcher.subscribe(listening, GAME.crushCandidate,
                              [&](const CrushCandidate& news) { crushed.emplace_back(news.avatarName); });

    // The rival has stopped to cheer when the same object reaches it.
    root.dispatcher.send(GAME.bonusCrush, {own});
    session.wait(100ms);
    root.dispatcher.send(GAME.bonusCrush, {rival});
    session.wait(100ms);
    // ElementsAre also rules out a repeated announcement of either crush.
    EXPECT_THAT(crushed, testing::ElementsAre(own, rival));
    session.wait(2500ms);
    EXPECT_TRUE(drive::findShown(session, rival));
}

TEST(PlaySoak, OneObjectFallsAtATimeAndTheNextAlwaysComes) {
    // From one object to the next, with the banners of a mission and of a bonus mode between them.
    constexpr Duration longestLull = 25s;
    int objects = 0;
    int continues = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Play play(seed);
        drive::Session& session = play.session;
        // The test draws its own choices from the session's random numbers, so a seed that fails
        // can be played again.
        engine::Random& random = session.random;
        const auto newVisit = [&] {
            play.visit(random.between(1, 20), random.between(1, 5), seed % 2 ? "arizona" : "vermont");
        };
        // After a crush: the continue if it is offered, and otherwise another visit.
        const auto goOn = [&] {
            const auto isLive = [&](const char* button) {
                return std::ranges::count(drive::liveButtonNames(session), button) > 0;
            };
            // Filled up each time, so that earlier continues can't leave too little for this one.
            play.root.data.set(keys::coins, 10000);
            if (!session.waitUntil([&] { return isLive("coinButton"); }, 12s))
                return newVisit();
            play.run("tap coinButton\nwait 1900");
            // An object cut off by the crush may never send its end. Left in, it would keep
            // `dropped` one ahead of `ended` for the rest of the visit.
            play.dropped.clear();
            play.ended = 0;
            ++continues;
        };
        bool crushed = false;
        play.root.dispatcher.subscribe(play.listening, GAME.gameOver, [&] { crushed = true; });
        bool paused = false;
        play.root.dispatcher.subscribe(play.listening, GAME.pause, [&] { paused = true; });

        newVisit();
        Duration lull{};
        for (int turn = 0; turn < 300; ++turn) {
            const std::size_t before = play.dropped.size();
            const Duration time(random.between(20, 3000));
            drive::Player(session, drive::flawless).play(time, [&] {
                EXPECT_LE(std::ssize(play.dropped) - play.ended, 1);
                return testing::Test::HasFailure();
            });
            objects += static_cast<int>(play.dropped.size() - before);
            // Adds up turns without a new object and goes back to zero with the next one. At 3000
            // ms a turn, eight empty turns make 24 s and pass, and the ninth fails with 27 s.
            lull = play.dropped.size() > before ? 0ms : lull + time;
            ASSERT_LT(lull, longestLull);
            ASSERT_LE(play.ended, std::ssize(play.dropped));

            if (random.between(0, 9) == 0 || (lull > 5s && drive::findShown(session, "bonusTarget")))
                session.tap(play.root.center());
            if (crushed) {
                goOn();
                // Cleared only after goOn(), so that a gameOver sent while it waits isn't taken
                // for a new crush.
                crushed = false;
                continue;
            }
            session.back();
            // Back doesn't pause at every moment. Only when GAME.pause has come is a second back
            // needed to resume.
            if (std::exchange(paused, false)) {
                const std::size_t atPause = play.dropped.size();
                session.wait(Duration(random.between(0, 4000)));
                session.back();
                session.wait(1950ms);
                // After a resume, nothing new may fall for nearly two seconds.
                ASSERT_EQ(play.dropped.size(), atPause);
                session.wait(50ms);
            }
        }
    }
    // These floors make sure that the 3600 turns were really played and that crushes led to
    // continues.
    EXPECT_GT(objects, 1000);
    EXPECT_GT(continues, 5);
}

} // namespace
