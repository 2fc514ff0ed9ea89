/*
 * Listens for the first failed save and then warns the player at a moment that doesn't disturb
 * play. One scope holds first the failure listener and then the pause, game-over and scene
 * triggers, so that ending it silences them together.
 */
#include "game/utils/SaveWarning.h"

#include "engine/host/Dialogs.h"
#include "engine/host/Services.h"
#include "game/events.h"
#include "plugins/Stage/Stage.h"

namespace game {

SaveWarning::SaveWarning(Root& root) : root_(root), scope_(root.scope) {
    root.data.saveFailed.connect(scope_, [this] { onFailure(); });
}

void SaveWarning::onFailure() {
    // Later failures must not add the triggers again.
    scope_.clear();
    root_.dispatcher.subscribe(scope_, GAME.pause, [this] { show(); });
    // Over the continue offer, the alert would hide its countdown, which runs on behind it.
    root_.dispatcher.subscribe(scope_, continuePopupResult, [this](const ContinuePressed& pressed) {
        if (pressed.buttonName == "overButton")
            show();
    });
    root_.dispatcher.subscribe(scope_, plugins::STAGE.ready, [this] { showUnlessInPlay(); });
    showUnlessInPlay();
}

void SaveWarning::showUnlessInPlay() {
    const auto& scene = root_.Stage().getCurrentScene();
    // Without a current scene there is no play to disturb, so the alert comes at once.
    if (!scene || scene->sceneName != "gameScene")
        show();
}

void SaveWarning::show() {
    // Ends the triggers before the alert, so no second one follows.
    scope_.end();
    root_.services.dialogs.showAlert({.title = "Progress Not Saved",
                                      .message = "The game's data folder is full or can't be written to. You can play "
                                                 "on, but new progress may be lost when you quit."});
}

} // namespace game
