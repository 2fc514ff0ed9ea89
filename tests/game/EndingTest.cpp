/*
 * Plays the end of a mission in a driven game session: the popup that offers to continue, then the
 * hub after it. The fixture brings the session to the play scene; a test moves it on with scripts
 * and goes past them, to the root's data and dispatcher or to the input queue, for what a script
 * doesn't arrange. Both ways act on the same session, so their order is the timeline of the test.
 */
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "game/App.h"
#include "game/data/Campaign.h"
#include "game/view/popups/ContinuePopup.h"
#include "support/OutOfReach.h"

#include <gmock/gmock.h>
#include <sstream>

namespace game {
namespace {

/// The cases that touches can't arrange. tests/scenarios/ending/ has the rest.
class EndingTest : public testing::Test {
protected:
    /// Starts in the play scene, behind a tutorial card.
    EndingTest() {
        run(R"(until scene pickCandidate
               set chosenCostume "olaf_quillby"
               set tutorialStep 2
               render gameScene {"us_state": "vermont"}
               wait 2000)");
    }

    void run(std::string_view script) {
        std::ostringstream unused;
        drive::runScript(session, script, unused);
    }
    Root& root() { return session.app().root; }

    drive::Session session{{}, engine::Log([](std::string_view) {})};
};

TEST_F(EndingTest, OnlyPointsAboveTheGoalRaiseTheRankAndOnlyByOne) {
    const auto& levels = root().campaign().sizeClassOf("vermont").levels;
    const int goal = levels[1].goal;
    struct Case {
        int rank, score, newRank, coins, bankPoints;
    };
    // At rank 2 the goal itself changes nothing. One point more gives rank 3 and 25 coins and
    // banks the goal, and 9'999'999 points give no more than that. Rank 5 stays as it is and pays
    // nothing.
    const Case cases[] = {
        {2, goal, 2, 0, 0}, {2, goal + 1, 3, 25, goal}, {2, 9'999'999, 3, 25, goal}, {5, 9'999'999, 5, 0, 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.score << " points at rank " << each.rank);
        // The cases share one session, so rank and coins are set afresh; otherwise the 25 coins of
        // one case would count in the next.
        root().data.set(keys::campaignProgress, "vermont", each.rank);
        root().data.set(keys::coins, 0);
        const auto popup = root().make<ContinuePopup>(
            ContinueArgs{.failImg = "mission_failed", .us_state = "vermont", .score = each.score, .total = each.score});
        popup->open(false);
        run("until button skipButton");

        EXPECT_EQ(root().data.get(keys::campaignProgress, "vermont"), each.newRank);
        EXPECT_EQ(root().data.get(keys::coins), each.coins);
        EXPECT_EQ(popup->bankPoints(), each.bankPoints);
        // The next case waits for skipButton too, and a popup left open would end that wait at
        // once.
        popup->remove();
    }
}

TEST_F(EndingTest, AnAdvertisementThatComesAfterTheOfferContinuesNothing) {
    run("tap 375 600");
    for (const char* moment : {"until text TRY AGAIN!", "until button replayButton"}) {
        run(moment);
        root().dispatcher.send(GAME.levelContinue);
        // A pass takes the full three seconds, since the wait ends early only if the text turns
        // up.
        EXPECT_FALSE(session.waitUntil(
            [&] { return testing::Value(drive::visibleTexts(session), testing::Contains(testing::HasSubstr("GO!"))); },
            3s));
    }
    run("tap backButton\nuntil scene selectState");
}

TEST_F(EndingTest, AFingerHeldOnTheHubCannotLeaveAGiftUnpaid) {
    run(R"(set forceTutorial 2
           tap 375 600
           until button skipButton
           tap skipButton
           until button replayButton)");
    const Point replay = drive::touchPoint(*drive::findShown(session, "replayButton"));
    const auto secondFinger = [&](Touch::Phase phase) {
        session.runtime().input.post(Touch{.id = 1, .phase = phase, .position = replay});
        // A step after each post lets the game handle one phase before the next is sent.
        session.step();
    };
    // This finger goes down before the gift is tapped and lifts after it, so its press spans the
    // whole tap.
    secondFinger(Touch::Phase::began);
    run("tap giftButton");
    secondFinger(Touch::Phase::moved);
    secondFinger(Touch::Phase::ended);
    run("until button okButton\nexpect coins 500");
}

TEST_F(EndingTest, TheWarningThatProgressIsNotSavedWaitsForTheEndOfTheOffer) {
    root().data.settle();
    const support::OutOfReach away(
        session.runtime().files.path(brio::Data::storeFile, engine::Folder::documents)->parent_path());
    // Confirms that the store can't be written; `away` stays in force to the end of the test.
    EXPECT_FALSE(root().data.save());
    run("tap 375 600\nuntil button skipButton\nwait 5000");
    EXPECT_THAT(session.services().openButtons(), testing::IsEmpty());
    run("until text TRY AGAIN!\nuntil button OK\nwait 1000");
    EXPECT_TRUE(drive::findShown(session, "replayButton"));
}

} // namespace
} // namespace game
