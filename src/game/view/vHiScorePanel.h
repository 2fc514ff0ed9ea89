#pragma once

#include "game/view/View.h"

namespace game {

/// The high score, with the game service's buttons on its upper corners. Its owner makes them act.
class vHiScorePanel : public View {
public:
    explicit vHiScorePanel(Root& root);

    Ref<Image> btnLogin;
    Ref<Image> btn;
    Ref<Image> btnAcheivement;

    /// Signed in, it offers the leaderboards and the achievements; signed out, on Android, the sign-in.
    void showSignedIn(bool signedIn);
};

} // namespace game
