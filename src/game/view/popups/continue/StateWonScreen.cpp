/*
 * Celebrates a state's top rank and pays its reward. The constructor stacks the scene from back to
 * front and reports the win, so building the screen already counts as a win, even before open.
 * open then plays the sound, and once the shell has opened it pays, may ask for a rating and
 * enables the buttons. The reward is held by reference, so its owner must keep it alive as long as
 * the screen.
 */
#include "game/view/popups/continue/StateWonScreen.h"

#include "game/data/Campaign.h"
#include "game/utils/rating.h"
#include "game/view/CoinAmount.h"
#include "game/view/skeletons.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Leaderboards/Leaderboards.h"

namespace game {

StateWonScreen::StateWonScreen(Root& root, const std::string& stateKey, const Button::Delegate& onButton,
                               CoinsDue& reward)
    : View(root), reward_(reward) {
    stretch(*here().newImage("img/bg_maxrank.png"), root.screenSize());
    addCrowd();
    addFanfare();
    addPanel();
    addCornerButton("img/btn_continue.png", "nextButton", 1, onButton);
    addCornerButton("img/election_central.png", "electionButton", -1, onButton);
    reportWin(stateKey);
}

void StateWonScreen::addCornerButton(std::string_view image, std::string_view buttonName, float side,
                                     Button::Delegate delegate) {
    // The side gives both place and anchor: -1 puts the button's bottom-left corner in the
    // screen's, and 1 the bottom-right one. The anchor holds that corner still while the button is
    // scaled.
    const auto button = here().newImage(image, {side * W / 2, H / 2}, {(1 + side) / 2, 1});
    fitWidth(*button, 0.3f * W);
    shell_.addButton(button, buttonName, std::move(delegate));
}

/// The crowd stands unstretched on the bottom edge, its sides running off the screen, unless a screen is wider still.
void StateWonScreen::addCrowd() {
    const auto crowd = here().newImage("img/crowd_maxrank.png", {0, H / 2}, {0.5f, 1});
    // With W at 1000, a crowd 1200 wide keeps its size, and one 800 wide grows to 1.25.
    crowd->setScale(std::max(W / crowd->width(), 1.f));
}

void StateWonScreen::addFanfare() {
    const auto rankUp =
        newSkeleton(root, "rank_up", {.mixTime = 0, .defaultAnimation = "appear", .position = {0, -0.2f * H}});
    // Follows "appear", which plays once.
    rankUp->add("idle", Loop::yes);
    fitWidth(*rankUp, W);
    insert(rankUp);
    // Sets the popup's heading off from the rays.
    here().newRoundedRect({0, -0.36f * H}, {470, 84}, 28)->fillColor = "1d1b3a"_rgb;
}

void StateWonScreen::addPanel() {
    const auto panel = here().newGroup();
    const auto sign = root.display.in(panel).newImage("img/panel_text.png");

    const auto rankUpTxt =
        root.display.in(panel).newParagraph("Go win another one, or keep going for the highest score!", 30,
                                            {.font = cartonSix, .fontSize = 40, .lineHeight = 1.2f});
    fitWidth(*rankUpTxt, 0.55f * sign->width());
    rankUpTxt->setPosition(-0.44f * sign->width(), 0.02f * sign->height());

    const auto rankReward = root.make<CoinAmount>(std::to_string(reward_.amount), 100, "000"_rgb);
    rankReward->setPosition(0.32f * sign->width(), 0.25f * sign->height());
    panel->insert(rankReward);

    // The parts above are placed by shares of the sign's unscaled size, so the group is scaled
    // only when complete.
    fitWidth(*panel, 0.92f * W);
    panel->y = 0.04f * W;
}

void StateWonScreen::reportWin(const std::string& stateKey) {
    root.Leaderboards().achieve("RankUpState");
    root.GameAnalytics().log({.event_id = "State Rank Up:level", .area = root.campaign().us_states.at(stateKey).level});
    root.GameAnalytics().log({.event_id = "State Rank Up:rank", .area = stateKey, .value = TOTAL_LEVELS});
    root.Leaderboards().achieve("ReachMaxState");
}

void StateWonScreen::open() {
    root.audio.sfx(SFX.rankUp);
    shell_.open([this] {
        // Paid before the buttons work, so the player can't leave by them without the reward.
        reward_.pay();
        showRate();
        shell_.enableButtons();
    });
}

void StateWonScreen::showRate() {
    // Asks only while rateOnStateLvl is unset and ratePrompt is above neverAskForRating. The
    // callback holds the data and not the screen, so it doesn't need the screen to be there still.
    if (!root.data.get(keys::rateOnStateLvl) && root.data.get(keys::ratePrompt) > neverAskForRating)
        showRatingAlert(root, [&data = root.data] { data.set(keys::rateOnStateLvl, true); });
}

} // namespace game
