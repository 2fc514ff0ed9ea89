#pragma once

#include <string>
#include <string_view>

/// Scripts that bring a player up to a reward, for what checks its saves, and the player they start from.
namespace drive::rewardScripts {

/// A player past the first steps of the tutorial, who has met the booth and will be asked for no rating.
inline constexpr std::string_view pastFirstSteps = R"(set chosenAvatar "olaf_quillby"
set chosenCostume "olaf_quillby"
set unlockedAvatars ["olaf_quillby"]
set tutorialStep 2
set forceTutorial 2
set useGacha true
set ratePrompt -1
)";

/// That player at the game-over hub, with a gift and a day due.
inline const std::string toHub =
    "until scene pickCandidate\n" + std::string(pastFirstSteps) + R"(render gameScene {"us_state": "vermont"}
wait 2000
tap 375 600
until button skipButton
tap skipButton
)";

/// A new player with 1,000 coins in the shop.
inline constexpr std::string_view toShop = R"(until scene pickCandidate
until button chooseButton
tap chooseButton
until scene title
set coins 1000
until button shopButton
tap shopButton
until scene shop
wait 400
)";

/// That player at the booth, which has just offered its paid draw.
inline const std::string toBoothDraw = std::string(toShop) + "tap olaf_quillby_beach\ntap gachaButton\nwait 300\n";

/// The costume that this player buys.
inline constexpr std::string_view boughtCostume = "olaf_quillby_surgeon";

/// That player, asked to confirm its purchase.
inline const std::string toPurchase =
    std::string(toShop) + "tap " + std::string(boughtCostume) + "\ntap buyButton\nuntil button Buy\n";

/// A game in Vermont from that rank, played well enough to raise it, up to its end.
inline std::string toScores(int rank) {
    return R"(until scene pickCandidate
set chosenAvatar "olaf_quillby"
set chosenCostume "olaf_quillby"
set unlockedAvatars ["olaf_quillby"]
set tutorialStep 11
set forceTutorial 2
set campaignProgress.vermont )" +
           std::to_string(rank) + R"(
render gameScene {"us_state": "vermont"}
play expert 150
)";
}

/// The step of the tutorial that drops a chest, up to its win, when the chest and the coins on the field begin to
/// pay. A suspend while the card is up puts all that went before on the disk.
inline constexpr std::string_view toWonMission = R"(until scene pickCandidate
set chosenAvatar "olaf_quillby"
set chosenCostume "olaf_quillby"
set unlockedAvatars ["olaf_quillby"]
set tutorialStep 9
set forceTutorial 2
render gameScene {"us_state": "vermont"}
wait 2000
suspend
resume
tap 375 600
play flawless 120 until event Won Mission
)";

} // namespace drive::rewardScripts
