#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace tidemark {
class spineWrapper;
}

namespace game {

struct Costume;

/// The voting booth: it unlocks a random costume and makes it the chosen one. It charges through `GAME.giveReward`,
/// sends `GAME.unlockAvatar` when the curtain has opened, and closes itself.
class GachaPopup : public View {
public:
    /// A free draw (`giveAuto`) starts at once.
    GachaPopup(Root& root, bool giveAuto);

    void open();
    void close() { shell_.close(); }
    /// Whether its return button acts: not while it fades, nor during a paid draw.
    bool canBeLeft() const { return shell_.buttonsEnabled(); }

private:
    void setupView();
    void setupControls();
    void buy();
    void pullLever();
    void reveal();
    void enableButtons();

    PopupShell shell_{root, *this};
    const bool giveAuto_;
    const Costume& reward_;
    bool voted_ = false;
    Ref<tidemark::spineWrapper> spine_;
    Ref<DisplayObject> hero_, label_, title_, msg_, returnButton_, buyButton_, bkg_;
};

} // namespace game
