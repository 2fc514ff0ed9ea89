#pragma once

#include "game/events.h"
#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

class OfferPanel;
class RankDisplay;
class ScoreBubbles;
class StateWonScreen;

struct ContinueArgs {
    std::string failImg;
    /// The offers of this visit, this one included. Only the first can be met by an advertisement.
    int chances = 1;
    /// The objects stopped in the visit, which set the price.
    int stopped = 0;
    std::string us_state;
    /// What counts towards the state's rank.
    int score = 0;
    /// The game's score, and the high score before it.
    int total = 0;
    int old_total = 0;
};

/// Follows a failed mission: it shows the scores, adds the points to the state's rank, and offers to continue.
class ContinuePopup : public View {
public:
    static constexpr const brio::Message<ContinuePressed>& result = continuePopupResult;

    ContinuePopup(Root& root, ContinueArgs args);

    const ContinueArgs args;

    /// With `gotoGameOver`, no offer follows the rank.
    void open(bool gotoGameOver);
    /// Whether the offer's buttons act.
    bool isOffering() const { return shell_.buttonsEnabled(); }
    /// The points that have raised the rank, or 0.
    int bankPoints() const;

    // Of the offer's countdown.
    void pause() { countDownTimer_.pause(); }
    void resume() { countDownTimer_.resume(); }

    /// Leaves the screen of a won state.
    void next();
    /// Withdraws the offer.
    void fail();
    /// Clears the screen for the hub, which stands on this popup's dim background unless that is hidden too.
    void hideContinue(bool hideBackground);
    void close();

private:
    Button::Delegate answer();
    void addOffer();
    void addTitle();
    void openAnim();
    void showLevelUp();
    void afterRank();
    void transUI();
    void gameOver();
    void endOffer();
    void showTitle(std::string_view message, Duration delay);
    void askForHubAfter(Duration delay);

    PopupShell shell_{root, *this};
    bool gotoGameOver_ = false;
    Handle countDownTimer_;

    Ref<Shape> bkg_;
    Ref<OfferPanel> content_;
    Ref<Image> skipButton_;
    Ref<ScoreBubbles> hiScoreGroup_;
    Ref<StateWonScreen> levelUpGroup_;
    Ref<RankDisplay> rank_;
    Ref<Group> title_;
    Ref<Group> stars_;
    Ref<Text> msgTxt_;
};

} // namespace game
