/*
 * Plays scripts that earn rewards and inspects the store as it stood at each save. A table gives
 * the script, the test for the state that marks the award as earned, the expected coins and, for
 * some, another prize. For each entry a session runs in a folder of its own while subscribers
 * collect the snapshots and add up what the play field pays. The first snapshot with the state is
 * then compared with the one just before it.
 */
#include "brio/bus/namespaces.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/rewardScripts.h"
#include "game/App.h"
#include "game/data/Campaign.h"
#include "game/utils/gameOverRules.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace game {
namespace {

using drive::rewardScripts::toBoothDraw;
using drive::rewardScripts::toHub;
using drive::rewardScripts::toScores;
using drive::rewardScripts::toWonMission;
using engine::Json;

// Coins may be saved as paid or still as owed, so only the sum of both tells what a save is worth
// to the player.
int paidIn(const Json& save) {
    return save["coins"].get<int>() + save["coinsOwed"].get<int>();
}

struct Award {
    const char* name;
    std::string script;
    /// Whether a save holds the award's state; null when it has none, as in a quiz.
    std::function<bool(const Json&)> holdsState;
    /// None for what the play field pays: the sum of its `GAME.giveReward`s.
    std::optional<int> coins;
    /// Whether a save holds a prize that isn't coins.
    std::function<bool(const Json&)> holdsPrize = nullptr;
    /// The daily reward's file at the launch, when given.
    std::string rewardsData = {};
};

/// A kill may come after any save: so the one that holds an award's state holds its coins, paid or owed, and its
/// prize, and the coins of an award are saved at once.
TEST(AwardSaves, TheSaveOfWhatEarnedARewardHoldsIt) {
    // Compares for equality, with a missing entry read as 0, so a rank beyond the wanted one
    // doesn't match.
    const auto rank = [](int wanted) {
        return [wanted](const Json& save) { return save["campaignProgress"].value("vermont", 0) == wanted; };
    };
    const auto holds = [](std::string_view key) { return [key](const Json& save) { return !save[key].empty(); }; };
    const auto hasTwoCostumes = [](const Json& save) { return save["unlockedAvatars"].size() > 1; };
    // A throwaway session lists the costumes of all heroes in the campaign. The booth entry stores
    // this list as unlocked, which leaves the draw nothing new to give.
    const std::string everyCostume = [] {
        drive::Session probe{{}, engine::Log([](std::string_view) {})};
        Json skins = Json::array();
        for (const Hero& hero : probe.app().root.campaign().Avatars)
            for (const Costume& costume : hero.costumes)
                skins.push_back(costume.skin);
        return skins.dump();
    }();
    // Negative coins are a price, as for the booth. Two scripts insert their lines in front of
    // "set ratePrompt" in toHub: `replace` with a length of 0 only inserts, and it throws
    // std::out_of_range if that text is no longer found.
    const Award awards[] = {
        {"rank-up", toScores(1) + "until text New Score\nwait 3000\n", rank(2), STATE_LEVELUP_REWARD},
        {"state won", toScores(4) + "until text New Score\nwait 3000\n", rank(5), STATE_LEVELMAX_REWARD},
        {"gift", std::string(toHub) + "until button giftButton\ntap giftButton\nwait 300", holds("giftReceipt"), 500},
        {"daily",
         std::string(toHub) + "until button dailyButton\ntap dailyButton\nuntil button returnButton\n"
                              "tap DayRewardButton1",
         holds("dayReceipt"), 50},
        {"booth", std::string(toBoothDraw) + "tap buyButton\nwait 100", hasTwoCostumes, -GACHA_COST},
        // Its charge, in a save of its own.
        {"booth, a costume owned already",
         std::string(toHub) + "until button gachaButton\nset unlockedAvatars " + everyCostume +
             "\nset coins 1000\nsuspend\nresume\ntap gachaButton\nuntil button buyButton\ntap buyButton\nwait 100",
         [](const Json& save) { return paidIn(save) == 1000 - GACHA_COST; }, -GACHA_COST},
        {"won mission", std::string(toWonMission) + "wait 10\nsuspend\nresume\nwait 3000\n",
         [](const Json& save) { return save["tutorialStep"] == 10; }, std::nullopt},
        // As the booth's first use, which is saved with the draw.
        {"day 7",
         std::string(toHub) + "until button dailyButton\nset useGacha false\ntap dailyButton\n"
                              "until button returnButton\ntap DayRewardButton7\nwait 3000",
         holds("dayReceipt"), 0, hasTwoCostumes,
         R"({"days": [true, true, true, true, true, true, false], "count": 6,
             "lastTimeCollected": "Sun Jan 06 2030 10:00:00.000"})"},
        {"website's draw",
         std::string(toHub).replace(toHub.find("set ratePrompt"), 0,
                                    "set triggerLiftWeb 1\nset triggerLiftApp 5\nset triggerSale 5\n") +
             "until button popup_liftlantern\ntap popup_liftlantern\nwait 3000",
         [](const Json& save) { return save["triggerLiftWeb"] == offerAccepted; }, 0, hasTwoCostumes},
        {"quiz",
         std::string(toHub).replace(toHub.find("set ratePrompt"), 0, "set triggerTrivia 1\n") +
             "until button answer\nback\ntap answer\nuntil button skip\ntap skip\ntap answer",
         nullptr, TRIVIA_REWARD},
    };
    for (const Award& award : awards) {
        SCOPED_TRACE(award.name);
        // A new folder per entry keeps one award's saves from being loaded by the next.
        const support::TempFolder folder;
        if (!award.rewardsData.empty()) {
            // Has to be written before the session starts, as the file stands for what an earlier
            // launch left behind.
            ASSERT_FALSE(engine::writeFile(folder.path() / "data/rewardsData", award.rewardsData));
        }
        drive::Session session{{.host = {.dataDir = folder.path() / "data"}}, engine::Log([](std::string_view) {})};
        Root& root = session.app().root;
        int fieldPaid = 0;
        // Only what goes through this message counts as paid by the field; the sum is the expected
        // amount for entries without one.
        root.dispatcher.subscribe(root.scope, GAME.giveReward,
                                  [&](const GiveReward& reward) { fieldPaid += reward.amount; });
        std::vector<Json> saves;
        // Takes the snapshot while the save is being announced, and passes over saves of other
        // files.
        root.dispatcher.subscribe(root.scope, brio::DATA.save, [&](const brio::Target& file) {
            if (file.target == brio::Data::storeFile)
                saves.push_back(root.data.persisted());
        });
        std::ostringstream unused;
        drive::runScript(session, award.script, unused);

        ASSERT_FALSE(saves.empty());
        // Coins changed after the last save would make the two sides differ.
        EXPECT_EQ(paidIn(saves.back()), paidIn(root.data.persisted())) << "the coins are saved at once";
        const int coins = award.coins.value_or(fieldPaid);
        if (!award.holdsState) {
            // A quiz leaves no state to look for, so the whole balance is compared. The extra taps
            // in its script must not add to the one reward.
            EXPECT_EQ(paidIn(saves.back()), coins);
            continue;
        }
        const auto first = std::ranges::find_if(saves, award.holdsState);
        ASSERT_NE(first, saves.end());
        // The state must not be there from the beginning: without an earlier save there would be
        // nothing to subtract.
        ASSERT_NE(first, saves.begin());
        // For the booth, a save of 1000 coins followed by one of 1000 - GACHA_COST gives
        // -GACHA_COST. State and coins saved separately would give 0 here.
        EXPECT_EQ(paidIn(*first) - paidIn(*std::prev(first)), coins);
        // Turning owed coins into paid ones leaves the sum as it is. Paying without clearing the
        // debt would raise it.
        EXPECT_EQ(paidIn(root.data.persisted()), paidIn(*first)) << "what was owed is paid once";
        if (!award.coins) {
            // With no fixed amount, a field that paid nothing would satisfy the comparison above
            // with 0 on both sides.
            EXPECT_GT(coins, 0) << "the field paid something";
        }
        if (award.holdsPrize) {
            EXPECT_TRUE(award.holdsPrize(*first));
            // The prize has to arrive in the same save as the state, neither earlier nor later.
            EXPECT_FALSE(award.holdsPrize(*std::prev(first)));
        }
        EXPECT_EQ(session.log.faults(), 0);
    }
}

} // namespace
} // namespace game
