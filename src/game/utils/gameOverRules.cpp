/*
 * Works out what a game over shows from counters that the caller keeps between games. countHub
 * fills a row of up to three panels, and countOffers picks at most one offer; both change the
 * counters as they go.
 */
#include "game/utils/gameOverRules.h"

#include "game/constants.h"

namespace game {

namespace {

constexpr std::size_t panelsInRow = 3;
/// A record is worth showing off above this score.
constexpr int modestScore = 10000;
constexpr int gamesBetweenShirts = 20;
constexpr int gamesBetweenQuizzes = 5;

} // namespace

std::vector<HubPanel> countHub(HubCounters& counters, bool dailyRewardDue) {
    if (counters.forceTutorial < forced::gift)
        ++counters.forceTutorial;
    const bool tutorialDone = counters.forceTutorial >= forced::done;
    // Fixed before useGacha can change below, so the hub that sets it doesn't have the regular
    // panels yet.
    const bool isRegular = tutorialDone && counters.useGacha;
    std::vector<HubPanel> row;

    // A ratePrompt below 0 meets neither branch: no panel, and no more counting.
    if (isRegular && counters.ratePrompt == 0)
        row.push_back(HubPanel::rate);
    else if (counters.ratePrompt > 0)
        --counters.ratePrompt;

    // The second counted visit sets useGacha. Once the ad panel shows, the count stands still.
    if (isRegular && counters.visitGameOver > AD_FOR_COIN_LIMIT)
        row.push_back(HubPanel::ad);
    else if (++counters.visitGameOver > 1)
        counters.useGacha = true;

    // Even when no reward is due, this panel fills a row that would start empty.
    if (isRegular && (dailyRewardDue || row.empty()))
        row.push_back(HubPanel::daily);
    if (row.size() < panelsInRow && counters.forceTutorial >= forced::gift)
        row.push_back(HubPanel::gift);
    if (row.size() < panelsInRow && tutorialDone)
        row.push_back(HubPanel::tshirt);
    return row;
}

Offer countOffers(OfferCounters& counters, int score, int oldHiScore) {
    // The others wait at 0 for their turn. A shirt offer that misses its turn is over for good.
    --counters.triggerSale;
    for (int* counter : {&counters.triggerLiftApp, &counters.triggerLiftWeb, &counters.triggerTrivia})
        if (*counter > 0)
            --*counter;

    if (score > oldHiScore && score > modestScore)
        return Offer::share;
    if (counters.triggerSale == 0) {
        counters.triggerSale = gamesBetweenShirts;
        return Offer::shirt;
    }
    // Not reset here, so the offer returns at each turn until its answer is stored: -1 is never
    // counted down, while 10 brings it back after ten games.
    if (counters.triggerLiftApp == 0)
        return Offer::partnerApp;
    if (counters.triggerLiftWeb == 0)
        return Offer::partnerWeb;
    if (counters.triggerTrivia == 0) {
        counters.triggerTrivia = gamesBetweenQuizzes;
        return Offer::trivia;
    }
    return Offer::none;
}

} // namespace game
