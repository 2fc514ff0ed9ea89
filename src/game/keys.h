/*
 * Declares the typed keys under which the game saves its values, and the list that seeds a new
 * player's. A key couples the text that names an entry with the type its value is read as, so
 * `root.data.get(keys::tutorialStep)` gives an int that can be compared with 1 directly. The keys
 * are compile-time constants without state; the values live in the store that is asked for them.
 */
#pragma once

#include "brio/store/Key.h"

/// The persisted keys. docs/saves.md says what each means.
namespace game::keys {

using namespace brio::keys;
using brio::Key, brio::MaybeText, brio::NumberMap, brio::TextList;

// A `MaybeText` can be absent, so its reader has to bring a fallback.
inline constexpr Key<MaybeText> userID{"userID"};
inline constexpr Key<std::string> firstRunTime{"firstRunTime"};
inline constexpr Key<int> visitGameOver{"visitGameOver"};
inline constexpr Key<bool> checkedLoc{"checkedLoc"};
inline constexpr Key<bool> loginSuccess{"loginSuccess"};
inline constexpr Key<int> triggerSale{"triggerSale"};
inline constexpr Key<int> triggerLiftWeb{"triggerLiftWeb"};
inline constexpr Key<int> triggerLiftApp{"triggerLiftApp"};
inline constexpr Key<int> triggerTrivia{"triggerTrivia"};
inline constexpr Key<bool> useGacha{"useGacha"};
inline constexpr Key<bool> adReset{"adReset"};
// At 1, a bonus mode counts as the player's first, and `BonusMode` dresses the rivals in their
// first costumes.
inline constexpr Key<int> tutorialStep{"tutorialStep"};
inline constexpr Key<int> visitTitle{"visitTitle"};
inline constexpr Key<int> triviaPos{"triviaPos"};
inline constexpr Key<int> visitElection{"visitElection"};
inline constexpr Key<int> forceTutorial{"forceTutorial"};
inline constexpr Key<int> bonusTutorial{"bonusTutorial"};
inline constexpr Key<int> lastQuote{"lastQuote"};
inline constexpr Key<int> ratePrompt{"ratePrompt"};
inline constexpr Key<bool> rateOnStateLvl{"rateOnStateLvl"};
inline constexpr Key<MaybeText> chosenAvatar{"chosenAvatar"};
// Names a skin. `MenuScene::addHero` replaces an absent value with the first costume of the first
// hero.
inline constexpr Key<MaybeText> chosenCostume{"chosenCostume"};
inline constexpr Key<MaybeText> notifyGiftID{"notifyGiftID"};
inline constexpr Key<MaybeText> notifyDailyID{"notifyDailyID"};
inline constexpr Key<MaybeText> notifyResetID{"notifyResetID"};
inline constexpr Key<TextList> statesLeft{"statesLeft"};
inline constexpr Key<NumberMap> campaignProgress{"campaignProgress"};
inline constexpr Key<TextList> campaignAvailable{"campaignAvailable"};
inline constexpr Key<std::string> campaignLastDraw{"campaignLastDraw"};
inline constexpr Key<std::string> chosenSex{"chosenSex"};
inline constexpr Key<int> hiScore{"hiScore"};
inline constexpr Key<TextList> unlockedAvatars{"unlockedAvatars"};
inline constexpr Key<TextList> collectedPrize{"collectedPrize"};
inline constexpr Key<TextList> appVersionStrings{"appVersionStrings"};
inline constexpr Key<int> coins{"coins"};
inline constexpr Key<int> coinsOwed{"coinsOwed"};

/// What a new player starts with. `now` is the present as date-time text.
std::vector<brio::Default> defaults(const std::string& now);

} // namespace game::keys
