#pragma once

#include "game/Root.h"

namespace game {

/// The value of `keys::ratePrompt` once the player has rated the game or declined to.
inline constexpr int neverAskForRating = -1;

/// Asks the player to rate the game, and saves when to ask again. `onAnswered` runs before that save, and not at all
/// when the alert is dismissed without a button. It may run after the scene has gone.
void showRatingAlert(Root& root, Callback onAnswered = {});

/// Opens the store's page of an app: "game" or "partner" in the settings.
void openStorePage(Root& root, const std::string& app);

} // namespace game
