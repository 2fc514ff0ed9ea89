/*
 * Checks two counting rules without a game session: which panels the hub shows, and which offer
 * follows a game. Both functions update the counters they are given, so the tests compare the
 * counters afterwards as well as the answers.
 */
#include "game/utils/gameOverRules.h"

#include <gtest/gtest.h>
#include <map>

namespace game {
namespace {

TEST(GameOverRules, TheHubPlacesItsPanelsByItsCounters) {
    using enum HubPanel;
    struct Case {
        const char* what;
        HubCounters before;
        bool dailyDue;
        std::vector<HubPanel> row;
        HubCounters after;
    };
    const Case cases[] = {
        {"the first hub", {-5, 4, 0, false}, true, {}, {-4, 3, 1, false}},
        {"the second hub", {-4, 3, 1, false}, true, {}, {-3, 2, 2, true}},
        {"the forced gift stands alone", {-1, 0, 4, true}, true, {gift}, {0, 0, 5, true}},
        {"the forced booth", {1, 0, 5, true}, true, {gift}, {1, 0, 6, true}},
        {"a waiting daily reward fills an empty row", {2, -1, 4, true}, false, {daily, gift, tshirt}, {2, -1, 5, true}},
        {"the advertisement holds the count", {2, 3, 5, true}, false, {ad, gift, tshirt}, {2, 2, 5, true}},
        {"a full row", {2, 0, 5, true}, true, {rate, ad, daily}, {2, 0, 5, true}},
    };
    for (const Case& each : cases) {
        HubCounters counters = each.before;
        EXPECT_EQ(countHub(counters, each.dailyDue), each.row) << each.what;
        EXPECT_EQ(counters, each.after) << each.what;
    }
}

TEST(GameOverRules, OffersTakeTurnsAndWaitForEachOther) {
    OfferCounters counters{.triggerSale = 10, .triggerLiftApp = 13, .triggerLiftWeb = 7, .triggerTrivia = 6};
    std::map<int, Offer> offers;
    for (int game = 1; game <= 18; ++game) {
        // 10000 is not enough for the share offer; 10001, at game 11, is.
        const Offer offer = countOffers(counters, game == 11 ? 10001 : 10000, 500);
        if (offer != Offer::none)
            offers[game] = offer;
        // The caller records the player's answer in the counters. Declined at game 7, the web
        // offer is back at 17; accepted at 13, the app offer stays away.
        if (offer == Offer::partnerWeb)
            counters.triggerLiftWeb = offerDeclined;
        if (offer == Offer::partnerApp)
            counters.triggerLiftApp = offerAccepted;
    }
    using enum Offer;
    // Once shown, trivia's count stands at 5, so it falls due again at games 11 and 17. The share
    // and the web partner take those games, and trivia comes one later, at 12 and 18.
    const std::map<int, Offer> expected{{6, trivia},  {7, partnerWeb},  {10, shirt},      {11, share},
                                        {12, trivia}, {13, partnerApp}, {17, partnerWeb}, {18, trivia}};
    EXPECT_EQ(offers, expected);
    EXPECT_EQ(counters, (OfferCounters{12, offerAccepted, 9, 5}));
}

} // namespace
} // namespace game
