#pragma once

#include <vector>

/// What a game over offers, as counted out from one game to the next. The counters are named like their store keys.
namespace game {

/// The values of `forceTutorial`. Below the first, it counts a new player's games up to it.
namespace forced {
inline constexpr int gift = 0, booth = 1, done = 2;
}

struct HubCounters {
    int forceTutorial = 0;
    int ratePrompt = 0;
    int visitGameOver = 0;
    bool useGacha = false;

    friend bool operator==(const HubCounters&, const HubCounters&) = default;
};

enum class HubPanel { rate, ad, daily, gift, tshirt };

/// Counts one more hub, and gives its row of panels, from the left.
std::vector<HubPanel> countHub(HubCounters& counters, bool dailyRewardDue);

struct OfferCounters {
    int triggerSale = 0;
    int triggerLiftApp = 0;
    int triggerLiftWeb = 0;
    int triggerTrivia = 0;

    friend bool operator==(const OfferCounters&, const OfferCounters&) = default;
};

/// The values that a partner's counter takes when its offer is answered.
inline constexpr int offerAccepted = -1, offerDeclined = 10;

enum class Offer { none, share, shirt, partnerApp, partnerWeb, trivia };

/// Counts one more game over, and gives the offer that opens over its hub.
Offer countOffers(OfferCounters& counters, int score, int oldHiScore);

} // namespace game
