#pragma once

#include "game/Root.h"

namespace game {

/// Tells the player, once in a run, that progress can't be saved. The game runs on behind an alert, so in the play
/// scene it waits for a pause or the game-over hub.
class SaveWarning {
public:
    explicit SaveWarning(Root& root);

private:
    void onFailure();
    void showUnlessInPlay();
    void show();

    Root& root_;
    /// Ends with the alert.
    Scope scope_;
};

} // namespace game
