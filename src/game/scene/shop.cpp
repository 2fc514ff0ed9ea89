/*
 * Runs the costume shop. Each heroState message tells which hero is in view, and onHeroState sets
 * the buttons, the prize and the explanation to match. Buying, collecting the prize and the voting
 * booth start from those buttons, and coins won go to the coin panel. The choice of avatar and
 * costume is noted on entry, and leaveShop writes it back, while Select leaves without doing so.
 * An open purchase holds leaveShop up until the store answers.
 */
#include "game/scene/shop.h"

#include "game/utils/wardrobe.h"
#include "game/view/popups/GachaPopup.h"
#include "game/view/sceneButtons.h"
#include "game/view/shop/CostumeCollection.h"
#include "game/view/shop/HeroCollection.h"
#include "game/view/vCoinPanel.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Store/Store.h"

namespace game {

shop::shop(Root& root) : MenuScene(root) {
    bind("onReturn", onClick([this] { leaveShop(); }));
    bind("onBuy", onTap([this] { onBuy(); }));
    bind("onGacha", onClick([this] { onGacha(); }));
    // Calls goBack rather than leaveShop, so the avatar and costume chosen by now stay in the data
    // instead of giving way to those noted on entry.
    bind("onSelect", onTap([this] {
             this->root.audio.sfx(SFX.selectChar);
             goBack();
         }));

    root.dispatcher.subscribe(staying(), AVATARLIST.heroState, [this](const HeroState& state) { onHeroState(state); });
    root.dispatcher.subscribe(staying(), GAME.unlockAvatar, [this] { heroes_->reload(); });
    root.dispatcher.subscribe(staying(), GAME.giveReward, [this](const GiveReward& gift) {
        if (gift.reward == GiveReward::Kind::coin)
            coinPanel_->addCoins(gift.amount);
    });
    root.dispatcher.subscribe(staying(), ANDROID.back, [this] { leaveShop(); });
}

// The coin panel has to be fetched before addCharityPanel, which measures it. The prize and
// explanation also exist before the collection is made, as onHeroState uses all of them.
void shop::build(const SceneParameters& parameters) {
    fromTitle_ = parameters.prevScreen == "title";
    coinPanel_ = stage().get<vCoinPanel>("coinPanel");
    stage().get<vCornerButton>("selectButton")->label->setText("Select");
    stage().get<vBuyButton>("buyButton")->cost->setText(root.storePrices().getPrice());
    addBackground();
    addPrize();
    addExplanation();
    addCharityPanel();

    heroes_ = root.make<HeroCollection>();
    heroes_->setPosition(root.center());
    place(heroes_, 6);
    enteringAvatar_ = root.data.get(keys::chosenAvatar);
    enteringCostume_ = root.data.get(keys::chosenCostume);
    coinPanel_->show(true);
}

// The booth is taken away here if it was ever opened, before the base class does its own leaving.
void shop::leave() {
    heroes_->freeze();
    if (booth_)
        booth_->remove();
    MenuScene::leave();
}

// Both pictures get the same width and the same place at the bottom of the screen. The button lies
// one layer above the plain square, and onHeroState shows at most one of them.
void shop::addPrize() {
    const auto addSquare = [this](std::string_view image, std::string_view name, float z) {
        auto square = root.display.newImage(image);
        square->name = name;
        fitWidth(*square, 0.3f * W);
        square->setPosition(root.centerX, root.screenBottom - 0.5f * square->contentHeight());
        place(square, z);
        return square;
    };
    prizeSquare_ = addSquare("img/prize_square.png", "prizeSquare", 7);
    prizeButton_ = addSquare("img/prize_square_button.png", "prizeButton", 8);
    cButtonEnlarge(*prizeButton_, onClick([this] { onPrize(); }));
}

void shop::addExplanation() {
    const auto panel = root.display.newImage("img/panel_explanation.png");
    panel->yScale = 0.8f;
    const auto words =
        root.display.newParagraph("THIS CHARACTER CAN ONLY BE \n UNLOCKED THROUGH THE VOTING BOOTH!", 40,
                                  {.font = cartonSix, .fontSize = 50, .lineHeight = 1.2f, .align = Align::center});
    // Shifts the paragraph by its own centre, so that it sits in the middle of the panel whatever
    // height the lines take.
    words->y = -words->localBounds()->center().y;
    explanation_ = root.display.newGroup(panel, words);
    fitWidth(*explanation_, 0.7f * W);
    // Beside the booth's button, which it speaks of.
    explanation_->setPosition(root.screenLeft + 0.35f * W, root.screenBottom - 0.5f * explanation_->contentHeight());
    place(explanation_, 7);
}

void shop::addCharityPanel() {
    const auto panel =
        root.display.newImage("img/characters_charity_panel.png",
                              {root.centerX, root.screenTop + 1.1f * coinPanel_->contentHeight()}, {0.5, 0});
    fitWidth(*panel, 0.6f * W);
    place(panel, 7);
}

// Three cases follow. A locked hero that is not secret can be bought or sought in the booth; a
// locked secret one shows the explanation and the booth only; an unlocked one can be selected. An
// unlocked hero whose prize is unpaid shows the prize button once state.collected reaches
// fullCollection, and the plain square before that.
void shop::onHeroState(const HeroState& state) {
    const bool locked = state.isDisabled;
    const bool forSale = locked && !state.isSecret;
    const bool prizeUnpaid = !locked && std::ranges::count(root.data.get(keys::collectedPrize), state.hero) == 0;

    stage().get("selectButton")->isVisible = !locked;
    stage().get("gachaButton")->isVisible = locked;
    stage().get("buyButton")->alpha = forSale ? 1 : 0;
    explanation_->isVisible = locked && state.isSecret;
    prizeButton_->isVisible = prizeUnpaid && state.collected >= fullCollection;
    // Reads the button's visibility, so it must come after the line that sets it.
    prizeSquare_->isVisible = forSale || (prizeUnpaid && !prizeButton_->isVisible);
}

void shop::onBuy() {
    // The product and index are taken now and copied into the callback, because the selection may
    // have changed by the time the store answers.
    const std::string product = std::string(productPrefix) + heroes_->avatars->selected().skin;
    const int costumeIndex = heroes_->avatars->selectedIndex();
    root.audio.sfx(SFX.spendMoney);
    purchasing_ = true;
    root.Store().purchase(product, scope().guard([=, this](const plugins::Store::Result& result) {
        // Cleared before the result is looked at, so a failed purchase also lets the player leave
        // again.
        purchasing_ = false;
        if (!result.success)
            return;
        // A finger that was down already may have moved the carousel on.
        heroes_->jumpTo(costumeIndex);
        // Sent after the jump, so that the bought costume is the selected one when listeners hear
        // of it.
        root.dispatcher.send(AVATARLIST.heroBuy);
        root.Store().consumePurchase(product);
    }));
}

// The button is hidden first, so it cannot be pressed again for the same prize. Recording the
// hero's name in collectedPrize makes prizeUnpaid false from the next heroState on, and the save
// keeps coins and record together.
void shop::onPrize() {
    prizeButton_->isVisible = false;
    coinPanel_->addCoins(COLLECTION_REWARD);
    auto paid = root.data.get(keys::collectedPrize);
    paid.push_back(heroes_->avatars->hero().name);
    root.data.set(keys::collectedPrize, paid);
    root.data.save();
}

void shop::onGacha() {
    // The reference stays set after the booth has closed, so isRemoved decides whether a new one
    // may open.
    if (booth_ && !booth_->isRemoved())
        return;
    const auto booth = add<GachaPopup>(false);
    booth->open();
    booth_ = booth;
    root.GameAnalytics().log({.event_id = "Enter Gacha", .area = "Shop"});
}

void shop::leaveShop() {
    // Leaving is refused while a purchase is open; the callback in onBuy lifts this.
    if (purchasing_)
        return;
    root.data.set(keys::chosenAvatar, enteringAvatar_);
    root.data.set(keys::chosenCostume, enteringCostume_);
    root.data.save();
    goBack();
}

void shop::goBack() const {
    if (fromTitle_)
        returnToTitle();
    else
        root.renderScene("selectState");
}

} // namespace game
