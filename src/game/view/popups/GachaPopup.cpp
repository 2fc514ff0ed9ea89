/*
 * Draws a costume while it is being built and stages the unlocking afterwards. `pullLever` stores
 * the costume and starts the booth's animation, whose end sends `GAME.unlockAvatar`; that message
 * runs `reveal`, which fades the prize in. A paid draw reaches `pullLever` through `buy`, a free
 * one straight from the constructor. `voted_` keeps a popup from charging twice.
 */
#include "game/view/popups/GachaPopup.h"

#include "game/data/Campaign.h"
#include "game/utils/wardrobe.h"
#include "game/view/skeletons.h"
#include "game/view/vAvatar.h"
#include "game/view/vCoinButton.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

namespace {

// The room inside the open booth, in the skeleton's units: the booth's own, scaled by its bone from its setup.
constexpr float boothScale = 0.86f;
// 0.86 * 440 = 378.4 units; `setupView` multiplies it by the skeleton's scale to get the width
// that the label may take.
constexpr float curtainGap = boothScale * 440;
// 28 - 301 = -273, so it lies above the skeleton's origin.
constexpr float valanceY = 28 + boothScale * -350;

} // namespace

// The prize is settled here because the avatar and the label are built from it. It is not unlocked
// before the lever is pulled.
GachaPopup::GachaPopup(Root& root, bool giveAuto) : View(root), giveAuto_(giveAuto), reward_(drawCostume(root)) {
    root.GameAnalytics().log({.event_id = "Gacha Prize", .area = reward_.skin});
    // A free draw hides the controls and plays the skeleton at once, so both setups must come
    // before `pullLever`.
    setupView();
    setupControls();
    if (giveAuto)
        pullLever();
    root.dispatcher.subscribe(scope(), GAME.unlockAvatar, [this] { reveal(); });
}

void GachaPopup::open() {
    // A free draw has pulled its lever by now, so this turns the buttons back on without waiting
    // for `reveal`. Leaving early loses nothing, as the costume is already stored.
    shell_.open([this] { enableButtons(); });
}

void GachaPopup::setupView() {
    spine_ = newSkeleton(
        root, "voting",
        {.defaultAnimation = "idle", .loop = Loop::yes, .onEvent = sendAtEndOf(root, "pull_lever", GAME.unlockAvatar)});
    insert(spine_);
    fitHeight(*spine_, H);

    hero_ = add<vAvatar>(reward_.skin);
    hero_->setScale(0.8f);
    const float heroHeight = hero_->contentHeight();
    hero_->y = 0.5f * heroHeight;
    const auto addLine = [&](std::string_view text, float top) {
        return here().newText({.text = text,
                               .font = cartonSix,
                               .fontSize = 80,
                               .color = "f00"_rgb,
                               .position = {0, top},
                               .anchor = {0.5, 0}});
    };
    label_ = addLine(reward_.label, 0.75f * heroHeight);
    shrinkToWidth(*label_, curtainGap * spine_->xScale);
    // The larger y is the lower place, which keeps the title under the valance: with a hero 300
    // high and a scale of 1, max(-330, -273) gives -273.
    title_ = addLine("Unlocked:", std::max(-1.1f * heroHeight, valanceY * spine_->yScale));
    hero_->alpha = label_->alpha = title_->alpha = 0;

    msg_ = here().newParagraph("CAST YOUR VOTE TO \n UNLOCK A NEW CHARACTER!", 40,
                               {.font = cartonSix, .fontSize = 48, .align = Align::center, .color = "fff"_rgb});
    // Between the coin panel and the booth's sign.
    msg_->setScale(0.85f);
    msg_->y = -0.412f * H;

    setPosition(root.center());
    z = 13;
}

void GachaPopup::setupControls() {
    // Each sheet goes in front of what exists so far, and controls added later stand above it. The
    // order of the calls below is therefore the stacking order.
    const auto addSheet = [this](float opacity) {
        auto sheet = shell_.addDimmer(opacity);
        sheet->toFront();
        return sheet;
    };

    cButton(*addSheet(0.1f));
    returnButton_ = shell_.addReturnButton(PopupShell::Corner::top, [this] { close(); });

    const auto buyButton = add<vCoinButton2>(GACHA_COST, "btn_buy2");
    fitWidth(*buyButton, 0.22f * W);
    buyButton->y = 0.5f * H - 1.2f * buyButton->contentHeight();
    if (root.data.get(keys::coins) < GACHA_COST)
        buyButton->disable();
    buyButton_ = buyButton;
    shell_.addButton(buyButton_, "buyButton", onTap([this] { buy(); }));

    // Comes last, so it covers the whole popup. `reveal` shows it, and from then on a tap anywhere
    // on it closes the popup.
    bkg_ = addSheet(0.01f);
    bkg_->isVisible = false;
    shell_.addButton(bkg_, "returnButton", shell_.onClick([this] { close(); }));
}

void GachaPopup::buy() {
    // The button was enabled or disabled by the balance at setup, so the balance is checked again
    // before charging.
    if (voted_ || root.data.get(keys::coins) < GACHA_COST)
        return;
    root.GameAnalytics().log({.event_id = "Buy Gacha", .value = GACHA_COST});
    root.audio.sfx(SFX.spendMoney);
    pullLever();
}

void GachaPopup::pullLever() {
    shell_.disableButtons();
    root.data.set(keys::useGacha, true);
    // The charge is a reward with a negative amount; a free draw skips it.
    if (!giveAuto_)
        root.dispatcher.send(GAME.giveReward, {.amount = -GACHA_COST});
    returnButton_->isVisible = buyButton_->isVisible = msg_->isVisible = false;
    voted_ = true;

    spine_->play("pull_lever");
    // Queued behind the lever's animation, and then repeated.
    spine_->add("finish", Loop::yes);
    root.audio.sfx(SFX.voting);

    // The charge and the first use are saved with the draw, also with one of a costume already owned: a free draw's
    // reward is already in the store, and a save without the draw would lose it.
    if (unlockCostume(root, reward_.skin))
        chooseCostume(root, reward_.skin);
    else
        root.data.save();
    reportUnlocks(root);
}

void GachaPopup::reveal() {
    scope().to(*hero_, {.time = 200ms, .easing = easing::outQuad, .alpha = 1});
    scope().to(*title_, {.time = 250ms, .easing = easing::outQuad, .alpha = 1});
    // The label's fade is as long as the longest of the three, so the buttons come on when the
    // whole prize can be seen.
    scope().to(*label_, {.time = 250ms, .easing = easing::outQuad, .alpha = 1}, [this] {
        bkg_->isVisible = true;
        enableButtons();
    });
}

void GachaPopup::enableButtons() {
    shell_.enableButtons();
    returnButton_->isVisible = true;
}

} // namespace game
