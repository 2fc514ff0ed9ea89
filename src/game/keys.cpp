/*
 * Declares keys together with the values they start from: the game's own in one list, followed by
 * those for receipts. The caller passes the time as text, so nothing here reads a clock.
 */
#include "game/keys.h"

#include "useCases/receipts.h"

namespace game::keys {

std::vector<brio::Default> defaults(const std::string& now) {
    // One `now` goes to both `firstRunTime` and `campaignLastDraw`, so these two defaults are
    // equal.
    std::vector<brio::Default> declared{
        {userID, {}},
        {firstRunTime, now},
        {visitGameOver, 0},
        {checkedLoc, false},
        {loginSuccess, true},
        {triggerSale, 10},
        {triggerLiftWeb, 7},
        {triggerLiftApp, 13},
        {triggerTrivia, 6},
        {useGacha, false},
        {volume, 1},
        {music, true},
        {sfx, true},
        {adReset, true},
        {tutorialStep, 1},
        {visitTitle, 0},
        {triviaPos, 0},
        {visitElection, 0},
        {forceTutorial, -5},
        {bonusTutorial, 0},
        {lastQuote, 1},
        {ratePrompt, 4},
        {rateOnStateLvl, false},
        {chosenAvatar, {}},
        {chosenCostume, {}},
        {notifyGiftID, {}},
        {notifyDailyID, {}},
        {notifyResetID, {}},
        {statesLeft, {}},
        {campaignProgress, {}},
        {campaignAvailable, {"connecticut", "arizona", "louisiana"}},
        {campaignLastDraw, now},
        {chosenSex, "male"},
        {hiScore, 0},
        {unlockedAvatars, {}},
        {collectedPrize, {}},
        {appVersionStrings, {}},
        {coins, 0},
        {coinsOwed, 0},
    };
    // The temporary list is moved from, which spares copies; its keys come after the game's.
    std::ranges::move(useCases::receiptDefaults(), std::back_inserter(declared));
    return declared;
}

} // namespace game::keys
