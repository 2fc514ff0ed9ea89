/*
 * Asks the player for a rating, stores when to ask again, and opens store pages.
 */
#include "game/utils/rating.h"

#include "engine/host/Dialogs.h"
#include "engine/host/Links.h"
#include "engine/host/Services.h"

namespace game {

namespace {

// Compared with the index of the pressed button, so the order must match the labels in showAlert.
enum Answer { sure, later, never };

constexpr int gamesUntilReminder = 9;

} // namespace

void showRatingAlert(Root& root, Callback onAnswered) {
    const auto onReply = [&root, onAnswered = std::move(onAnswered)](std::optional<int> answer) {
        // An alert closed without a choice leaves ratePrompt as it was and doesn't call
        // onAnswered.
        if (!answer)
            return;
        if (answer == sure)
            openStorePage(root, "game");
        root.data.set(keys::ratePrompt, answer == later ? gamesUntilReminder : neverAskForRating);
        if (onAnswered)
            onAnswered();
        // Saves last, so that data changed by onAnswered is saved too.
        root.data.save();
    };
    root.services.dialogs.showAlert({"Give us some love?",
                                     "Ratings go a long way! Would you help your friends by rating the game?",
                                     {"Sure!", "Remind me later...", "No thanks"}},
                                    root.scope.guard(onReply));
}

void openStorePage(Root& root, const std::string& app) {
    const engine::Settings& settings = root.runtime.settings;
    // For "game" this reads the settings game.iosAppId and game.androidPackage.
    root.services.links.openStorePage({settings[app + ".iosAppId"], settings[app + ".androidPackage"]});
}

} // namespace game
