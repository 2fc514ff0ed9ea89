/*
 * Builds the game-over hub and carries out what its buttons ask for. Presses arrive in
 * `onGameOverButton`, which either leaves the scene through `leaveFor` or opens a popup while the
 * hub stays. Three buttons have conditions of their own, tested again at the press: the gift, the
 * daily reward and the ad. Coins for an ad take a path apart, since `adForCoins` just starts the
 * wait and `onAdCoins` pays when `GAME.adCoins` arrives.
 */
#include "game/scene/gameScene/GameOver.h"

#include "engine/host/Services.h"
#include "game/scene/gameScene/Offers.h"
#include "game/scene/gameScene/Rewards.h"
#include "game/scene/gameScene/Sharing.h"
#include "game/utils/CoinsDue.h"
#include "game/utils/rating.h"
#include "game/view/popups/ContinuePopup.h"
#include "game/view/popups/DailyPopup.h"
#include "game/view/popups/GachaPopup.h"
#include "game/view/popups/GameOverPopup.h"
#include "game/view/popups/GenericPopup.h"
#include "game/view/popups/GiftPopup.h"
#include "game/view/vHud.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "useCases/DailyRewardsUseCase.h"
#include "useCases/notifications.h"

namespace game {

GameOver::GameOver(Visit& visit, OpenPopups& popups, Sharing& sharing, Offers& offers)
    : visit_(visit), root_(visit.root), popups_(popups), sharing_(sharing), offers_(offers) {
    visit.on(GAME.adCoins, [this] { onAdCoins(); });
}

void GameOver::openGameOver() {
    visit_.hud->scoreInfo->alpha = 0;
    popups_.gameOver.onResult([this](const Pressed& pressed) { onGameOverButton(pressed.buttonName); });
    GameOverPopup& hub = popups_.gameOver.make();
    // These handlers hold a bare reference to the hub, so they are tied to its scope and not to
    // the visit's, which would outlast it.
    root_.dispatcher.subscribe(hub.scope(), GAME.forceStep, [&hub] { hub.updateForceTutorial(); });
    visit_.rewards->coinsGiven.connect(hub.scope(), [&hub] { hub.updateGachaButton(); });
    hub.open();
    // A stored 0 brings the prompt up unasked, over the open hub. The rate button shows it
    // whatever the value.
    if (root_.data.get(keys::ratePrompt) == 0)
        showRatingAlert(root_);
}

void GameOver::onGameOverButton(std::string_view buttonName) {
    // A second finger can hold a button from before a popup opened. Leaving then would lose a gift on its way.
    if (popups_.coverTheHub())
        return;
    if (buttonName == "replayButton") {
        replay();
    } else if (buttonName == "backButton") {
        root_.audio.sfx(SFX.selectButton);
        leaveFor("selectState");
    } else if (buttonName == "switchButton") {
        root_.audio.sfx(SFX.selectButton);
        leaveFor("shop", true, {.prevScreen = "selectState"});
    } else if (buttonName == "shareButton") {
        root_.audio.sfx(SFX.toggleButton);
        sharing_.openShare();
    } else if (buttonName == "gachaButton") {
        openGacha();
    } else if (buttonName == "dailyButton") {
        openDaily();
    } else if (buttonName == "giftButton") {
        openGift();
    } else if (buttonName == "adButton") {
        adForCoins();
    } else if (buttonName == "tshirtButton") {
        offers_.openPromotion(shirtPromotion);
    } else if (buttonName == "rateButton") {
        showRatingAlert(root_);
    }
}

void GameOver::replay() {
    root_.audio.sfx(SFX.selectReplay);
    // A state without a stored rank is replayed at rank 1.
    const int rank = root_.data.get(keys::campaignProgress, visit_.stateKey).value_or(1);
    leaveFor("gameScene", true, {.gameLevel = rank, .us_state = visit_.stateKey});
}

void GameOver::leaveFor(std::string_view scene, bool force, SceneParameters parameters) {
    popups_.continues.close();
    popups_.gameOver.close();
    root_.renderScene(scene, force, std::move(parameters));
}

void GameOver::openGacha() {
    root_.GameAnalytics().log({.event_id = "Enter Gacha", .area = "Game Over"});
    // True just for the press that moves the tutorial past the booth. On later visits the gacha
    // opens and the hub is left as it is.
    if (completeForcedStep(forced::booth))
        popups_.gameOver->endTutorial();
    root_.audio.sfx(SFX.selectButton);
    popups_.gacha.make(false).open();
}

void GameOver::openGift() {
    if (!isGiftDue(root_))
        return;
    completeForcedStep(forced::gift);
    root_.audio.sfx(SFX.selectButton);
    popups_.gift.make().open();
}

bool GameOver::completeForcedStep(int step) {
    // The step must match exactly, so a button pressed out of turn, or a second time, can't move
    // the tutorial. With 2 stored, `completeForcedStep(2)` stores 3, and the same call again
    // returns false.
    if (root_.data.get(keys::forceTutorial) != step)
        return false;
    root_.data.set(keys::forceTutorial, step + 1);
    root_.data.save();
    return true;
}

void GameOver::openDaily() {
    if (!isDailyRewardDue(root_))
        return;
    root_.audio.sfx(SFX.selectButton);
    popups_.daily.onResult([this](const DayReward& day) { onDailyRewardButton(day); });
    popups_.daily.make().open();
}

void GameOver::onDailyRewardButton(const DayReward& day) {
    popups_.daily.close();
    popups_.gameOver->disableDailyRewardButton();
    root_.GameAnalytics().log({.event_id = "Collect Daily Reward", .value = day.dayNo});
    // The last day of the cycle pays with a free draw, and its `reward` isn't read as a number. On
    // the other days it must begin with digits, as "150" for 150 coins, because `std::stoi` throws
    // on other text.
    if (day.day == useCases::DailyRewardsUseCase::daysInCycle)
        popups_.gacha.makeOnTop(true).open();
    else
        payCoins(root_, std::stoi(day.reward));
    useCases::rescheduleNotification(root_.data, root_.services.notifications, keys::notifyDailyID, 24h,
                                     "Your daily reward is ready!");
}

void GameOver::adForCoins() {
    // The counter has to exceed the limit: if that were 3, a count of 3 would be refused and 4
    // accepted. `onAdCoins` puts it back to 0, so it must climb past the limit again before the
    // next ad.
    if (root_.data.get(keys::visitGameOver) <= AD_FOR_COIN_LIMIT)
        return;
    root_.audio.sfx(SFX.selectButton);
    adWait_.start(plugins::AdReward::coins, *visit_.dimmer);
}

void GameOver::onAdCoins() {
    adWait_.end();
    root_.data.set(keys::visitGameOver, 0);
    // The subscription belongs to the visit, so the message can come when the hub isn't open. The
    // coins are paid all the same.
    if (popups_.gameOver)
        popups_.gameOver->disableAdButton();
    payCoins(root_, WATCH_AD_REWARD);
}

} // namespace game
