/*
 * Checks the menus around the game: the draw of states, store links, restored and bought costumes,
 * and the title music. The draw and link tests call plain functions with made-up input; the others
 * drive a whole session with scripts. The last purchase test follows two files, the services'
 * ledger and the game's own store, and the order in which they change is what it checks.
 */
#include "brio/bus/namespaces.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/host/Purchases.h"
#include "engine/host/Services.h"
#include "game/App.h"
#include "game/data/Campaign.h"
#include "game/scene/selectState/stateDraw.h"
#include "game/scene/title/MoreGamesPage.h"
#include "game/utils/wardrobe.h"
#include "support/FullDisk.h"

#include <fmt/core.h>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace game;
using testing::UnorderedElementsAre;

// a and b share a region, d and e a level, so a draw of three that spreads over both can't hold
// either pair.
Campaign fiveStates() {
    Campaign campaign;
    campaign.us_states = {{"a", {.region = "north", .level = "Tiny"}},
                          {"b", {.region = "north", .level = "Small"}},
                          {"c", {.region = "south", .level = "Medium"}},
                          {"d", {.region = "west", .level = "Big"}},
                          {"e", {.region = "east", .level = "Big"}}};
    return campaign;
}

void run(drive::Session& session, const char* script) {
    std::ostringstream out;
    drive::runScript(session, script, out);
}

TEST(StateDraw, PrefersLowRanksAndSpreadsOverRegionsAndSizes) {
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random random(seed);
        brio::TextList bag;
        // b and c have no rank and come first. Of the others a ranks lowest with 2 but shares the
        // north with b, so e with 3 takes the third place, ahead of d with 4. The outcome must not
        // depend on the seed.
        EXPECT_THAT(drawStates(fiveStates(), {{"a", 2}, {"d", 4}, {"e", 3}}, bag, random),
                    UnorderedElementsAre("b", "c", "e"));
        // The empty bag was filled with the five states, and the drawn ones have left it.
        EXPECT_THAT(bag, UnorderedElementsAre("a", "d"));
    }
}

TEST(StateDraw, GivesUpTheSpreadRatherThanComeUpShort) {
    engine::Random random;
    // Just three states are left in the bag, so a and b are both drawn although they share the
    // north.
    brio::TextList bag{"a", "b", "c"};
    EXPECT_THAT(drawStates(fiveStates(), {{"a", 5}, {"b", 5}, {"c", 5}}, bag, random),
                UnorderedElementsAre("a", "b", "c"));
}

TEST(StateDraw, IsDueAfterADayEitherWay) {
    const Instant last = Instant() + 1000h;
    EXPECT_FALSE(isDrawDue(last, last + 24h));
    EXPECT_TRUE(isDrawDue(last, last + 24h + 1s));
    EXPECT_TRUE(isDrawDue(last, last - 25h));
    EXPECT_EQ(timeToNextDraw(last, last), "23:59:59");
    EXPECT_EQ(timeToNextDraw(last, last + 24h - 1ms), "00:00:00");
    // Ten hours back leaves 24 + 10 = 34 hours to wait, so the hours don't wrap at a day.
    EXPECT_EQ(timeToNextDraw(last, last - 10h), "34:00:00") << "the clock was set back";
}

TEST(MoreGames, FindsTheAppInAStoreLink) {
    // The id is read from the query and ends before the fragment; an id in the path, as in the
    // next link, doesn't count.
    EXPECT_EQ(appIdOf("https://store.example.org/apps?hl=en&id=org.example.pie_2#top"), "org.example.pie_2");
    EXPECT_EQ(appIdOf("https://store.example.org/id=1?q=android"), std::nullopt);
    EXPECT_EQ(appIdOf("https://store.example.org/"), std::nullopt);
}

TEST(Settings, RestoresEachCostumeOnce) {
    drive::Session session;
    run(session, "until scene pickCandidate\nset unlockedAvatars [\"elmo_wendle_cook\"]\nrender setting");
    // One costume that is already unlocked, one that isn't, and a product that is no costume: the
    // restore must add just the second.
    for (const char* product :
         {"hustings_havoc_elmo_wendle_cook", "hustings_havoc_elmo_wendle_pirate", "something_else"}) {
        session.services().interfaces().purchases.purchase(product, {});
        run(session, "until button Buy\nanswer Buy");
    }
    run(session, R"(
        until button restoreButton
        tap restoreButton
        answer Yes
        wait 500
        expect button restoreButton
        expect unlockedAvatars ["elmo_wendle_cook", "elmo_wendle_pirate"])");
}

TEST(Purchase, UnlocksWhatWasPaidForWhateverAnotherFingerDoesMeanwhile) {
    using enum Touch::Phase;
    const Point onCarousel{450, 820}, onReturnButton{60, 60};
    for (const auto& [from, to] : {std::pair(onCarousel, onCarousel - Point(150, 0)), {onReturnButton, {62, 60}}}) {
        drive::Session session;
        run(session, "until button chooseButton\ntap chooseButton\nuntil button shopButton\ntap shopButton\n"
                     "until button olaf_quillby_surgeon\ntap olaf_quillby_surgeon");
        engine::Input& input = session.runtime().input;
        // Finger 7 is down before the buy button is tapped and lifts before the store is answered,
        // so its gesture ends while the purchase is still open.
        input.post(Touch{.id = 7, .phase = began, .position = from});
        run(session, "tap buyButton");
        input.post(Touch{.id = 7, .phase = moved, .position = to});
        run(session, "wait 100");
        input.post(Touch{.id = 7, .phase = ended, .position = to});
        run(session, R"(
            wait 600
            answer Buy
            wait 100
            expect unlockedAvatars ["olaf_quillby", "olaf_quillby_surgeon"])");
    }
}

/// The store unlocks only what the ledger holds, and the game consumes a purchase only once the store's file holds its
/// costume. A kill in between, or a disk that refuses the store, leaves it to the next start.
TEST(Purchase, IsBookedBeforeItsCostumeIsSavedAndConsumedOnlyAfter) {
    drive::Session session;
    run(session, "until button chooseButton\ntap chooseButton\nuntil button shopButton\ntap shopButton");
    // The quotes around the product keep a costume from matching a longer name that begins with
    // it. If the ledger can't be read, the costume counts as not held.
    const auto ledgerHolds = [&](std::string_view skin) {
        const auto ledger = session.runtime().files.read("services/purchases.json", engine::Folder::documents);
        return ledger && ledger->find(fmt::format("\"{}{}\"", productPrefix, skin)) != std::string::npos;
    };
    Root& root = session.app().root;
    std::vector<std::string> unpaid;
    // Checks the ledger at the moment of the write, so a costume unlocked too early is caught even
    // if the ledger catches up later.
    root.dispatcher.subscribe(root.scope, brio::DATA.set, [&](const brio::DataSet& set) {
        for (const std::string skin : set.value)
            if (set.key == keys::unlockedAvatars.name && skin != "olaf_quillby" && !ledgerHolds(skin))
                unpaid.push_back(skin);
    });
    run(session, "until button olaf_quillby_surgeon\ntap olaf_quillby_surgeon\ntap buyButton\nanswer Buy\nwait 100");
    session.services().settle();
    EXPECT_FALSE(ledgerHolds("olaf_quillby_surgeon")) << "consumed";
    EXPECT_THAT(unpaid, testing::IsEmpty());

    run(session, "tap olaf_quillby_beach\ntap buyButton\nuntil button Buy");
    {
        // Room for the ledger, but not for the store.
        const support::FullDisk full(256);
        run(session, "answer Buy\nwait 100");
        // The exit has to happen while the disk is full; with room again the store could take the
        // costume, and the restart would have nothing to recover.
        session.exit();
    }
    session.services().settle();
    EXPECT_TRUE(ledgerHolds("olaf_quillby_beach")) << "the purchase waits for the store";
    session.restart();
    run(session,
        "wait 100\nexpect unlockedAvatars [\"olaf_quillby\", \"olaf_quillby_surgeon\", \"olaf_quillby_beach\"]");
    session.services().settle();
    EXPECT_FALSE(ledgerHolds("olaf_quillby_beach"));
}

TEST(Title, ItsMusicFollowsTheJingleEvenIntoTheSettings) {
    drive::Session session;
    // At 3.5 seconds after the last tap the tune must not have begun, and at 4.6 seconds it must
    // be on.
    run(session, R"(
        until button chooseButton
        tap chooseButton
        until button optionButton
        tap optionButton
        wait 3500
        expect no musicPath "music/splash.mp3"
        wait 1100
        expect musicPath "music/splash.mp3")");
}

} // namespace
