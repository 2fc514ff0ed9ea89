/*
 * Builds the hub's buttons and its row of offers, and sends the name of whichever is tapped as
 * `result`. The visit is counted before the row is built, because the counters decide which panels
 * it holds. Once the popup has faded in, a clock check refreshes the waiting times each second
 * until `close` cancels it. `keys::forceTutorial` in the store decides what the red overlay leaves
 * within reach.
 */
#include "game/view/popups/GameOverPopup.h"

#include "engine/host/Clock.h"
#include "engine/time/Date.h"
#include "game/view/CoinAmount.h"
#include "game/view/vEndPanel.h"
#include "game/view/vGachaButton.h"
#include "game/view/vTutorialPointer.h"
#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "useCases/DailyRewardsUseCase.h"
#include "useCases/TimedRewardsUseCase.h"

namespace game {

namespace {

struct PanelLook {
    std::string_view label, btnImage, buttonName;
};

/// In the order of `HubPanel`.
constexpr PanelLook panelLooks[] = {{"RATE US!", "btn_rate.png", "rateButton"},
                                    {"GET FREE COINS!", "btn_ad.png", "adButton"},
                                    {"DAILY REWARDS!", "btn_gift.png", "dailyButton"},
                                    {"FREE GIFT!", "btn_gift.png", "giftButton"},
                                    {"GET A SHIRT!", "btn_tshirt.png", "tshirtButton"}};

// Shares of the screen's width.
constexpr float edgeButtonWidth = 0.16f;
constexpr float panelWidth = 0.21f;

} // namespace

bool isDailyRewardDue(const Root& root) {
    const auto* daily = root.context.getDailyRewardsUseCase();
    return daily && !daily->hasCollectedToday();
}

bool isGiftDue(const Root& root) {
    const auto* timed = root.context.getTimedRewardsUseCase();
    return timed && timed->shouldGiveGift();
}

GameOverPopup::GameOverPopup(Root& root) : View(root) {
    tutMsg_ = add<vTutorialPointer>("Tap Here");
    addControls();
    addPanels(countVisit());

    bkg_ = here().newRect(root.center(), root.screenSize());
    bkg_->fillColor = {1, 0, 0, 0.65f};
    addButton(bkg_, "bkgButton");
    endTutorial();
    // Without a due gift the overlay would leave nothing useful to tap, so it stays hidden. Which
    // step applies is read from the store by `updateForceTutorial`.
    if (giftPanel_ && isGiftDue(root))
        updateForceTutorial();

    z = 12;
    alpha = 0;
}

// The popup's buttons and the tutorial's overlay all pass through here, so each tap hides the
// banner before its name is sent.
void GameOverPopup::addButton(const Ref<DisplayObject>& button, std::string_view buttonName) {
    shell_.addButton(button, buttonName, onTap([this](DisplayObject& tapped) {
                         root.Admob().hideBanner();
                         root.dispatcher.send(result, {tapped.name});
                     }));
}

/// `side` is 0 for the left edge and 1 for the right. Row 0 stands on the bottom.
void GameOverPopup::addEdgeButton(const Ref<DisplayObject>& button, std::string_view buttonName, float side, int row) {
    fitWidth(*button, edgeButtonWidth * W);
    // `side` serves as both the anchor and the share of the width, which sets the button flush
    // with its edge. In row 1 a button 100 high has its lower edge 110 above the screen's bottom,
    // a gap of 10 over a row 0 of the same height.
    button->setAnchor({side, 1});
    button->setPosition(root.screenLeft + side * W,
                        root.screenBottom - 1.1f * static_cast<float>(row) * button->contentHeight());
    addButton(button, buttonName);
}

void GameOverPopup::addControls() {
    const auto replayButton = here().newImage("img/btn_replay.png");
    fitWidth(*replayButton, 0.35f * W);
    replayButton->setPosition(root.centerX, root.screenBottom - 0.6f * replayButton->contentHeight());
    addButton(replayButton, "replayButton");

    gachaGlow_ = newButtonGlow(root);
    // Inserted before the button so that it lies behind it; its size and place must wait until the
    // button has been fitted.
    insert(gachaGlow_);
    gachaPanel_ = add<vGachaButton>();
    addEdgeButton(gachaPanel_, "gachaButton", 1, 1);
    addEdgeButton(here().newImage("img/btn_share.png"), "shareButton", 1, 0);
    addEdgeButton(here().newImage("img/btn_map.png"), "backButton", 0, 0);
    addEdgeButton(here().newImage("img/btn_character_switch.png"), "switchButton", 0, 1);

    fitHeight(*gachaGlow_, 1.6f * gachaPanel_->contentHeight());
    gachaGlow_->setPosition(gachaPanel_->boundsInParent()->center());
    updateGachaButton();
}

// Copies the counters out of the store, lets `countHub` work on them and writes them all back. It
// changes the store on each call, so it must run once for each popup.
std::vector<HubPanel> GameOverPopup::countVisit() {
    brio::Data& data = root.data;
    if (data.get(keys::visitTitle) == 0)
        data.set(keys::visitTitle, 1);

    HubCounters counters{data.get(keys::forceTutorial), data.get(keys::ratePrompt), data.get(keys::visitGameOver),
                         data.get(keys::useGacha)};
    auto row = countHub(counters, isDailyRewardDue(root));
    data.set(keys::forceTutorial, counters.forceTutorial);
    data.set(keys::ratePrompt, counters.ratePrompt);
    data.set(keys::visitGameOver, counters.visitGameOver);
    data.set(keys::useGacha, counters.useGacha);
    return row;
}

void GameOverPopup::addPanels(const std::vector<HubPanel>& row) {
    panelGroup_ = here().newGroup();
    panelGroup_->setPosition(root.centerX, 0.5f * H);
    const float spacing = 1.2f * panelWidth * W;
    // Centres the row on the group's origin. With W 1000 the spacing is 252, and three panels
    // stand at -252, 0 and 252.
    float panelX = -spacing * (static_cast<float>(row.size()) - 1) / 2;
    for (const HubPanel kind : row) {
        // The enum's value is the index and is not checked, so a new `HubPanel` needs its entry at
        // the same place in the table.
        const PanelLook& look = panelLooks[static_cast<std::size_t>(kind)];
        const auto panel = root.make<vEndPanel>(look.label, look.btnImage);
        // The scale is worked out from the button, not from the whole panel: with W 1000, a button
        // 420 wide gives 210 / 420 = 0.5.
        panel->setScale(panelWidth * W / panel->btn->width());
        panel->x = std::exchange(panelX, panelX + spacing);
        panelGroup_->insert(panel);
        addButton(panel->btn, look.buttonName);

        if (kind == HubPanel::ad)
            addAdReward(*(adPanel_ = panel));
        else if (kind == HubPanel::daily)
            dailyPanel_ = panel;
        else if (kind == HubPanel::gift)
            giftPanel_ = panel;
    }
    // Fills in the waiting times now, as the clock check does not start before the popup has faded
    // in.
    updateWaits();
}

void GameOverPopup::addAdReward(vEndPanel& panel) {
    const auto reward = root.make<CoinAmount>(std::to_string(WATCH_AD_REWARD), 60);
    reward->y = panel.label->y + panel.label->height();
    panel.insert(reward);
    root.GameAnalytics().log({.event_id = "Offered Ad"});
}

void GameOverPopup::open() {
    scope().to(*this, {.time = 350ms, .delay = PopupShell::fadeTime, .easing = easing::outQuad, .alpha = 1},
               [this] { enableButtons(); });
}

void GameOverPopup::enableButtons() {
    shell_.enableButtons();
    // The handle is kept so that `close` can stop the check before the popup fades out.
    clockCheck_ = root.loop.start(
        scope(), [this] { checkClock(); }, "menu");
    root.dispatcher.allowTouches();
}

void GameOverPopup::close() {
    clockCheck_.cancel();
    root.Admob().hideBanner();
    shell_.close();
}

void GameOverPopup::checkClock() {
    const int second = engine::secondsOf(root.runtime.clock.now());
    // Does the work once for each new second, however often the loop calls. The test is for a
    // difference, not for a later time, so a clock put back counts as well; the initial -1 lets
    // the first call through.
    if (std::exchange(lastCheck_, second) == second)
        return;
    updateWaits();
    // With the device's clock put back, the overlay would leave nothing to tap.
    if (root.data.get(keys::forceTutorial) == forced::gift && !isGiftDue(root))
        endTutorial();
}

// A service that isn't ready counts as nothing due, with an empty waiting time.
void GameOverPopup::updateWaits() {
    const auto* timed = root.context.getTimedRewardsUseCase();
    const auto* daily = root.context.getDailyRewardsUseCase();
    if (giftPanel_)
        giftPanel_->showWait(isGiftDue(root), timed ? timed->getFormattedTimeToNextGift() : "");
    if (dailyPanel_)
        dailyPanel_->showWait(isDailyRewardDue(root), daily ? daily->findTimeUntilReward() : "");
}

void GameOverPopup::updateForceTutorial() {
    const int forceStep = root.data.get(keys::forceTutorial);
    tutMsg_->isVisible = forceStep == forced::gift || forceStep == forced::booth;
    // For any other step just the pointer is hidden; taking the overlay away is left to
    // `endTutorial`.
    if (!tutMsg_->isVisible)
        return;

    bkg_->isVisible = true;
    // The calls to `toFront` build the stack: the overlay over everything, then what may be
    // tapped, and the pointer last.
    bkg_->toFront();
    if (forceStep == forced::gift) {
        // The panels share one group, so the whole row comes in front of the overlay, not the gift
        // alone.
        panelGroup_->toFront();
        // Half of both sizes plus a tenth of that: with W 1000 and a pointer 100 high, 0.55 * 310
        // = 170.5 above the row's centre.
        tutMsg_->setPosition(panelGroup_->x, panelGroup_->y - 0.55f * (panelWidth * W + tutMsg_->contentHeight()));
    } else {
        gachaGlow_->toFront();
        gachaPanel_->toFront();
        tutMsg_->img->isVisible = false;
        tutMsg_->imgAlt->isVisible = true;
        tutMsg_->msg->setText("Collect a new \\n Candidate");
        tutMsg_->setPosition(0.64f * W, H - 0.9f * tutMsg_->contentHeight());
    }
    tutMsg_->toFront();
}

void GameOverPopup::endTutorial() {
    tutMsg_->isVisible = bkg_->isVisible = false;
}

void GameOverPopup::updateGachaButton() {
    // A balance equal to the cost is enough, as in `GachaPopup::buy`.
    const bool canAfford = root.data.get(keys::coins) >= GACHA_COST;
    gachaGlow_->alpha = canAfford ? 1 : 0;
    if (canAfford)
        gachaPanel_->enable();
    else
        gachaPanel_->disable();
}

void GameOverPopup::disableAdButton() {
    if (adPanel_)
        adPanel_->enablePanel(false);
}

void GameOverPopup::disableDailyRewardButton() {
    // Shows the reward as not due at once; the next clock check sets the state and the time from
    // the service.
    if (dailyPanel_)
        dailyPanel_->showWait(false, "");
}

} // namespace game
