#pragma once

#include "game/utils/gameOverRules.h"
#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

class vEndPanel;
class vGachaButton;
class vTutorialPointer;

/// The hub after a game: play again, leave, or take one of the offers. Making it counts a game over in the store,
/// which its owner saves.
class GameOverPopup : public View {
public:
    /// "replayButton", "backButton", "switchButton", "shareButton", "gachaButton", "bkgButton" for the tutorial's
    /// overlay, and the panels: "rateButton", "adButton", "dailyButton", "giftButton" and "tshirtButton".
    static constexpr brio::Message<Pressed> result{"gameOverButton"};

    explicit GameOverPopup(Root& root);

    /// Lifts the touch blocker once it has faded in.
    void open();
    void close();

    /// Covers all but the button that `keys::forceTutorial` wants tapped, if it wants one.
    void updateForceTutorial();
    void endTutorial();
    bool isForcingATap() const { return bkg_->isVisible; }

    /// Shows whether the player can afford the voting booth.
    void updateGachaButton();
    void disableAdButton();
    void disableDailyRewardButton();

private:
    void addButton(const Ref<DisplayObject>& button, std::string_view buttonName);
    void addEdgeButton(const Ref<DisplayObject>& button, std::string_view buttonName, float side, int row);
    void addControls();
    std::vector<HubPanel> countVisit();
    void addPanels(const std::vector<HubPanel>& row);
    void addAdReward(vEndPanel& panel);
    void enableButtons();
    void checkClock();
    void updateWaits();

    PopupShell shell_{root, *this};
    Ref<Shape> bkg_;
    Ref<vTutorialPointer> tutMsg_;
    Ref<DisplayObject> gachaGlow_;
    Ref<vGachaButton> gachaPanel_;
    Ref<Group> panelGroup_;
    /// Null when the row doesn't have it.
    Ref<vEndPanel> adPanel_, dailyPanel_, giftPanel_;
    Handle clockCheck_;
    int lastCheck_ = -1;
};

/// False, too, while the service isn't ready.
bool isDailyRewardDue(const Root& root);
bool isGiftDue(const Root& root);

} // namespace game
