/*
 * Runs a sequence after a failed mission: the shell opens, the score bubbles show, the rank takes
 * the points, and then either the offer or the game-over title follows. A won state puts its own
 * screen in between, and the sequence waits there until `next` is called. Taps, the end of the
 * countdown and the request for the hub go out as `result` messages. The popup does not act on
 * them itself, so its owner has to call `next`, `fail`, `hideContinue` or `close`.
 */
#include "game/view/popups/ContinuePopup.h"

#include "game/view/backdrop.h"
#include "game/view/popups/continue/OfferPanel.h"
#include "game/view/popups/continue/RankDisplay.h"
#include "game/view/popups/continue/ScoreBubbles.h"
#include "game/view/popups/continue/StateWonScreen.h"
#include "game/view/popups/continue/fades.h"
#include "game/view/vCoinButton.h"
#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

namespace {

constexpr Tween quickFadeOut{.time = PopupShell::fadeTime, .easing = easing::outQuad, .alpha = 0};

} // namespace

ContinuePopup::ContinuePopup(Root& root, ContinueArgs given) : View(root), args(std::move(given)) {
    bkg_ = shell_.addDimmer(0.65f);
    shell_.addButton(bkg_, "bkgButton", answer());
    addOffer();
    hiScoreGroup_ = add<ScoreBubbles>(args.failImg, args.total, args.old_total);
    rank_ = add<RankDisplay>(args.us_state);
    addTitle();

    setPosition(root.center());
    z = 11;
    // True for counts of 2, 5, 8 and so on, which is one visit in three.
    if (root.data.get(keys::visitGameOver) % 3 == 2)
        root.Admob().showBanner();
}

Button::Delegate ContinuePopup::answer() {
    // `content_` is read at the tap, so the constructor can hand out this delegate before
    // `addOffer` has made the panel. Only the coin button sends a price; the others send 0.
    return onTap([this](DisplayObject& button) {
        root.dispatcher.send(result, {button.name, &button == content_->coinButton.get() ? content_->price : 0});
    });
}

void ContinuePopup::addOffer() {
    content_ = add<OfferPanel>(std::max(1, args.stopped));
    shell_.addButton(content_->coinButton, "coinButton", answer());
    if (args.chances > 1) {
        // The grey button is not registered with the shell, so it gives no answer.
        content_->watchButton->greyscale = true;
    } else {
        shell_.addButton(content_->watchButton, "watchButton", answer());
        root.GameAnalytics().log({.event_id = "Offered Ad"});
    }

    skipButton_ = here().newImage("img/btn_skip2.png", {0, H / 2}, {0.5, 1});
    fitWidth(*skipButton_, 0.4f * W);
    skipButton_->alpha = 0;
    shell_.addButton(skipButton_, "skipButton", answer());
}

void ContinuePopup::addTitle() {
    msgTxt_ = root.display.newText("", cartonSix, 55);
    stars_ = root.display.newGroup(newTitleStar(root, -0.4f * W), newTitleStar(root, 0.4f * W));
    title_ = here().newGroup(msgTxt_, stars_);
    title_->y = -0.36f * H;
    title_->alpha = 0;
}

int ContinuePopup::bankPoints() const {
    return rank_->bankPoints();
}

void ContinuePopup::open(bool gotoGameOver) {
    gotoGameOver_ = gotoGameOver;
    shell_.open([this] { hiScoreGroup_->show([this] { openAnim(); }); });
}

void ContinuePopup::openAnim() {
    // Without points there is nothing to add, and the sequence goes on once the rank has shown.
    if (args.score <= 0)
        return rank_->show([this] { afterRank(); });
    rank_->show();
    if (rank_->addPoints(args.score))
        showLevelUp();
    else
        afterRank();
}

void ContinuePopup::showLevelUp() {
    root.Admob().hideBanner();
    levelUpGroup_ = add<StateWonScreen>(args.us_state, answer(), rank_->stateWonReward());
    rank_->showStateName(false);
    // The new screen was added at the front, so the rank and the title have to be raised above it
    // again.
    rank_->toFront();
    title_->toFront();
    showTitle("YOU'VE WON THE STATE!", 0ms);
    // Runs from transparent to the present alpha, so the stars fade in.
    scope().from(*stars_, fadeTo(0));
    levelUpGroup_->open();
}

// Needs the screen that `showLevelUp` made, and resumes the sequence only when that screen has
// closed.
void ContinuePopup::next() {
    rank_->showStateName(true);
    scope().to(*title_, quickFadeOut);
    levelUpGroup_->close([this] { afterRank(); });
}

void ContinuePopup::afterRank() {
    if (gotoGameOver_)
        gameOver();
    else
        transUI();
}

void ContinuePopup::transUI() {
    scope().to(*skipButton_, {.time = 350ms, .easing = easing::outQuad, .alpha = 1});
    // The buttons and the countdown wait for the panel to arrive, so the offer cannot run out
    // while it is still coming in.
    content_->enter([this] {
        shell_.enableButtons();
        countDownTimer_ = content_->countDown([this] { root.dispatcher.send(result, {"failButton"}); });
    });
}

void ContinuePopup::fail() {
    endOffer();
    // The stars belong to `title_`, which `showTitle` makes opaque again, so they are hidden on
    // their own.
    stars_->alpha = 0;
    showTitle("TRY AGAIN!", 0ms);
    scope().to(*skipButton_, fadeTo(0));
    scope().to(*content_, fadeTo(0));
    rank_->leave(0ms, 250ms);
    askForHubAfter(1000ms);
}

void ContinuePopup::gameOver() {
    stars_->alpha = 0;
    showTitle("GAME OVER!", 500ms);
    rank_->leave(500ms, 500ms);
    askForHubAfter(1250ms);
}

void ContinuePopup::endOffer() {
    // A countdown left running would still send "failButton" after the offer has ended.
    countDownTimer_.cancel();
    shell_.disableButtons();
}

void ContinuePopup::showTitle(std::string_view message, Duration delay) {
    // The fade started by `next` may still be running, and would hide the new message.
    title_->cancelTransitions();
    title_->alpha = 1;
    msgTxt_->setText(message);
    msgTxt_->alpha = 0;
    msgTxt_->setScale(0.25f);
    Tween grow = fadeTo(1, delay);
    grow.scale = 1;
    scope().to(*msgTxt_, grow);
}

void ContinuePopup::askForHubAfter(Duration delay) {
    // The level is read when the timer fires, not when it is set.
    scope().after(
        delay, [this] { root.dispatcher.send(result, {.buttonName = "overButton", .level = rank_->currentLevel()}); });
}

void ContinuePopup::hideContinue(bool hideBackground) {
    title_->alpha = content_->alpha = skipButton_->alpha = 0;
    // Set either way, so passing false also brings back a background hidden earlier.
    bkg_->isVisible = !hideBackground;
    scope().to(*rank_, quickFadeOut);
}

void ContinuePopup::close() {
    root.Admob().hideBanner();
    endOffer();
    shell_.close();
}

} // namespace game
