/*
 * Offers a row of drawn states to play, below a map of the campaign, and renews the offer when a
 * draw falls due. `drawCampaignStates` makes and saves each draw; `redrawStates` adds new buttons
 * and a notification. A loop runs `countdownTick`, which redraws in time, while the skip popup
 * gets a draw early for coins or an advertisement. Tapping a state starts its visit after a short
 * farewell.
 */
#include "game/scene/selectState/selectState.h"

#include "engine/host/Services.h"
#include "engine/time/Date.h"
#include "game/data/Campaign.h"
#include "game/scene/selectState/CampaignMap.h"
#include "game/scene/selectState/location.h"
#include "game/scene/selectState/stateDraw.h"
#include "game/view/popups/SkipPopup.h"
#include "game/view/vAvatar.h"
#include "game/view/vCoinPanel.h"
#include "game/view/vStateButton.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "useCases/TimedRewardsUseCase.h"
#include "useCases/notifications.h"

namespace game {

using tidemark::Loop;

namespace {

/// The width that the controls along the bottom are sized by. On a tablet they would else climb onto the road.
float controlsWidth(const Root& root) {
    // A screen of 1080 by 1920 keeps its width of 1080, as the limit is 1113.6; one of 1536 by
    // 2048 is held to about 1188.
    return std::min(root.screenWidth, 0.58f * root.screenHeight);
}

} // namespace

selectState::selectState(Root& root) : MenuScene(root) {
    bind("onReturn", onClick([this] { returnToTitle(); }));
    bind("onShop", onClick([&root] { root.renderScene("shop", true, {.prevScreen = "selectState"}); }));

    brio::Dispatcher& bus = root.dispatcher;
    bus.subscribe(staying(), SkipPopup::result, [this](const Pressed& answer) { onSkipResult(answer.buttonName); });
    bus.subscribe(staying(), GAME.adReset, [this] { onAdReset(); });
    // With the offer open, the back key closes only that; otherwise it leaves the screen.
    bus.subscribe(staying(), ANDROID.back, [this] { skipPopup_ ? closeSkipOffer() : returnToTitle(); });
}

void selectState::build(const SceneParameters&) {
    // A missing or unreadable date becomes a default `Instant` instead of an error.
    lastDraw_ = engine::parseDate(root.data.get(keys::campaignLastDraw)).value_or(Instant{});
    // Comes before `addStateButtons`, which reads the list that this may replace.
    drawCampaignStates(false);
    addTrail();
    addStateButtons();
    add<CampaignMap>();
    addSkipGroup();
    // Shows the real time without waiting for the loop. It writes to `countdown_`, so
    // `addSkipGroup` has to run first.
    countdownTick();
    root.loop.start(
        staying(), [this] { countdownTick(); }, "resetTime");
    root.audio.crossfadeBackground(menuMusic);
}

void selectState::revealed() {
    checkLocationOnce(root, staying());
}

void selectState::addTrail() {
    hero_ = addHero(0.7f, 5);
    hero_->spine->play("arrive");
    hero_->spine->add("walking", Loop::yes);

    // The middle of the road lies this far below the trail's origin, which stands so that the hero walks on it.
    constexpr float roadY = 285;
    const tidemark::SpineOptions options{.sheet = tidemark::spineSheet("spine/campaign_trail"),
                                         .defaultAnimation = "appear",
                                         .loop = Loop::yes,
                                         .position = {root.centerX, hero_->y - roadY}};
    // The sky gets 1, the middle ground 2 and the ground 3, all of them behind the map at 6.
    float z = 0;
    for (const char* layer : {"spine/sky.json", "spine/mid_ground.json", "spine/ground.json"})
        place(root.make<tidemark::spineWrapper>(layer, options), ++z);
}

void selectState::addSkipGroup() {
    const auto button = root.display.newImage("img/btn_skip.png", {}, {0, 0.5f});
    button->name = "skipButton";
    fitWidth(*button, 0.15f * controlsWidth(root));
    cButtonEnlarge(*button, onClick([this] { openSkipOffer(); }));
    // A sample time gives the text its width for the centring below. Anchored at its right edge,
    // it keeps its place beside the button when the digits change.
    countdown_ = root.display.newText("NEW STATES IN 23:59:59 ", cartonSix, 35);
    countdown_->anchorX = 1;

    const auto group = root.display.newGroup(button, countdown_);
    // The text lies left of the group's origin, the button right of it. With widths of 300 and 100
    // the origin moves 100 to the right, and the whole spans 200 to either side of the centre.
    group->setPosition(root.centerX + (countdown_->width() - button->contentWidth()) / 2,
                       root.screenBottom - 0.6f * button->contentHeight());
    place(group, 10);
}

void selectState::addStateButtons() {
    // A redraw comes back here, so the former row has to go first.
    if (offer_)
        offer_->remove();
    offer_ = root.display.newGroup();
    const float size = 0.35f * controlsWidth(root);
    const float rowY = root.screenBottom - 0.7f * size;

    // Counts -1, 0, 1, which centres a row of three; another number of states would stand off
    // centre.
    float column = -1;
    for (const std::string& key : root.data.get(keys::campaignAvailable)) {
        const auto button =
            root.display.in(offer_).make<vStateButton>(root, key, root.campaign().us_states.at(key).name);
        button->name = "stateButton";
        button->insertAt(0, *root.display.newImage("img/state_rim.png"));
        fitWidth(*button, size);
        button->setPosition(root.centerX + 0.9f * size * column++, rowY);
        // The guard drops taps that come once the scene has started to leave.
        cButtonEnlarge(*button, staying().guard(onTap([this, key, rank = button->level] { onStateTap(key, rank); })));
    }
    root.display.in(offer_)
        .newText("CHOOSE A STATE TO PLAY", cartonSix, 50)
        ->setPosition(root.centerX, rowY - 0.44f * size);
    place(offer_, 6);
}

void selectState::onStateTap(const std::string& key, int rank) {
    // The first tap wins. Further ones during the second before the change of scene would start
    // another visit.
    if (std::exchange(tapped_, true))
        return;
    root.audio.sfx(SFX.selectState);
    hero_->spine->play("disappear");
    staying().after(1000ms, [this, key, rank] {
        root.runtime.audio.stop();
        root.renderScene("gameScene", true, {.gameLevel = rank, .us_state = key});
    });
}

Instant selectState::now() const {
    // Prefers the clock of the timed rewards and falls back on the device's when there is no such
    // use case. Due date and countdown both go by this, so they agree.
    const auto* timed = root.context.getTimedRewardsUseCase();
    return timed ? timed->getCurrentDate() : root.runtime.clock.now();
}

bool selectState::needsNewDraw() const {
    return isDrawDue(lastDraw_, now());
}

void selectState::drawCampaignStates(bool force) {
    // Kept apart from `force`, because an early draw must not renew the advertisement's offer.
    const bool isDue = needsNewDraw();
    if (!isDue && !force)
        return;
    // A day has passed, on the map or away from it, so an advertisement may buy a draw again.
    if (isDue)
        root.data.set(keys::adReset, true);

    // A copy, written back after the draw, so that the next draw goes on from the states still
    // left.
    brio::TextList bag = root.data.get(keys::statesLeft);
    root.data.set(keys::campaignAvailable,
                  drawStates(root.campaign(), root.data.get(keys::campaignProgress), bag, root.random));
    root.data.set(keys::statesLeft, bag);
    // An early draw also restarts the wait for the next one.
    lastDraw_ = now();
    root.data.set(keys::campaignLastDraw, engine::formatDate(lastDraw_));
    root.data.save();
}

void selectState::redrawStates() {
    // The draw comes first, as the buttons are built from the stored list.
    drawCampaignStates(true);
    addStateButtons();
    useCases::rescheduleNotification(root.data, root.services.notifications, keys::notifyResetID, 24h,
                                     "Three new states are ready. Time to play!");
}

void selectState::countdownTick() {
    // Redrawn before the time is worked out, so that the text already counts down to the following
    // draw.
    if (needsNewDraw())
        redrawStates();
    const std::string time = timeToNextDraw(lastDraw_, now()) + " ";
    countdown_->setText("NEW STATES IN " + time);
    if (skipPopup_)
        skipPopup_->updateAdTime(time);
}

void selectState::openSkipOffer() {
    // A visit that is about to start would do so behind the advertisement.
    if (skipPopup_ || tapped_)
        return;
    skipPopup_ = add<SkipPopup>();
    skipPopup_->open();
    coinPanel().show(true);
}

void selectState::closeSkipOffer() {
    // Needs an open popup. The member is emptied first, so `countdownTick` no longer updates a
    // popup that is closing.
    std::exchange(skipPopup_, nullptr)->close();
    coinPanel().show(false);
}

void selectState::onSkipResult(std::string_view buttonName) {
    // Each answer closes the offer; a button other than the two below simply cancels.
    closeSkipOffer();
    if (buttonName == "yesButton") {
        root.audio.sfx(SFX.spendMoney);
        coinPanel().addCoins(-RESET_STATES_COST);
        redrawStates();
        root.GameAnalytics().log({.event_id = "Buy States Reset", .value = RESET_STATES_COST});
    } else if (buttonName == "adButton") {
        root.audio.sfx(SFX.selectButton);
        // Nothing is drawn yet. `GAME.adReset` brings the reward, and `onAdReset` then does the
        // redraw.
        adWait_.start(plugins::AdReward::reset, black());
    } else {
        root.audio.sfx(SFX.selectCancel);
    }
}

void selectState::onAdReset() {
    // Uses up the advertisement's offer until a draw falls due. Cleared before the redraw, which
    // saves it, and which sets it again if a draw is due at that very moment.
    root.data.set(keys::adReset, false);
    adWait_.end();
    redrawStates();
}

vCoinPanel& selectState::coinPanel() const {
    return *stage().get<vCoinPanel>("coinPanel");
}

} // namespace game
