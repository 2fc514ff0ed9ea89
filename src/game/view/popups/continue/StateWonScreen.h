#pragma once

#include "game/utils/CoinsDue.h"
#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// The fanfare for a state's top rank, around the badge that stands in front of it. It pays for the win.
class StateWonScreen : public View {
public:
    /// `onButton` is the delegate of "nextButton" and "electionButton". The reward is paid when the screen has opened.
    StateWonScreen(Root& root, const std::string& stateKey, const Button::Delegate& onButton, CoinsDue& reward);

    void open();
    void close(Callback onClosed) { shell_.close(easing::outQuad, std::move(onClosed)); }

private:
    void addCornerButton(std::string_view image, std::string_view buttonName, float side, Button::Delegate delegate);
    void addCrowd();
    void addFanfare();
    void addPanel();
    void reportWin(const std::string& stateKey);
    void showRate();

    PopupShell shell_{root, *this};
    CoinsDue& reward_;
};

} // namespace game
