#pragma once

#include <string_view>

/// The costumes that the player owns and wears.
namespace game {

class Root;
struct Costume;

/// With this many of a hero's costumes the collection is complete, and pays its prize.
inline constexpr int fullCollection = 5;

/// The store sells a costume under this and its skin.
inline constexpr std::string_view productPrefix = "hustings_havoc_";

bool isUnlocked(const Root& root, std::string_view skin);
/// Adds a costume to the player's, without saving. False when it was theirs already.
bool unlockCostume(Root& root, std::string_view skin);
/// Adds the costume that a product of the store sells, without saving. False when it is none, or the player's already.
bool unlockBought(Root& root, std::string_view product);
/// On Android the game consumes each purchase once the store holds its costume, so a purchase that the store still
/// owns is one that a kill cut short: its costume is unlocked and saved, and then it is consumed.
void finishPurchases(Root& root);
/// Makes a costume of the campaign, and its hero, the chosen ones, and saves.
void chooseCostume(Root& root, std::string_view skin);
/// Grants the achievement for three costumes beyond the first, if that is just what the player has.
void reportUnlocks(Root& root);

/// Any costume that is still locked; when none is, any at all.
const Costume& drawCostume(Root& root);

} // namespace game
