/*
 * Takes the gift while being built and pays it later, when the end of the box's animation sends
 * `GAME.openGift`. `reveal` then pays the coins, shows them and turns the button on.
 */
#include "game/view/popups/GiftPopup.h"

#include "game/utils/gameOverRules.h"
#include "game/view/CoinAmount.h"
#include "game/view/sceneButtons.h"
#include "game/view/skeletons.h"
#include "useCases/TimedRewardsUseCase.h"

namespace game {

GiftPopup::GiftPopup(Root& root) : View(root), service_(*root.context.getTimedRewardsUseCase()) {
    // Read before the gift is taken, so that it is this gift's amount and not that of the next.
    const int amount = service_.getNextRewardAmount();
    // The callback must run within this call: it refers to a local, and `reward_` is read further
    // down.
    service_.giveGift([&] { reward_.emplace(root, scope(), amount); });

    const auto bkg = here().newImage("img/bg_gift.png", {}, {0, 0});
    stretch(*bkg, root.screenSize());
    cButton(*bkg);
    addBox();

    coinGroup_ = add<CoinAmount>(std::to_string(reward_->amount), 150, "000"_rgb);
    coinGroup_->setPosition(W / 2, H / 2);
    coinGroup_->setScale(0.25f);
    coinGroup_->rotation = -20;
    coinGroup_->alpha = 0;

    // Made outside this view, so `onRemove` has to remove it explicitly.
    okButton_ = root.make<vChooseButton>();
    shell_.addButton(okButton_, "okButton", shell_.onClick([this] { close(); }));

    setPosition(root.screenLeft, root.screenTop);
    z = 13;
    root.dispatcher.subscribe(scope(), GAME.openGift, [this] { reveal(); });
}

void GiftPopup::addBox() {
    const auto onEvent = sendAtEndOf(root, "open", GAME.openGift);
    const auto box = newSkeleton(
        root, "gift", {.mixTime = 0, .defaultAnimation = "open", .onEvent = onEvent, .position = {W / 2, H / 2}});
    box->add("end", Loop::yes);
    // On a wide screen, the height keeps the box clear of the texts below it.
    fitWidth(*box, std::min(0.8f * W, 0.45f * H));
    insert(box);
}

void GiftPopup::open() {
    // Nothing is enabled here: the button waits for `reveal`, so a player can't leave before the
    // payment.
    shell_.open([] {});
}

void GiftPopup::reveal() {
    root.audio.sfx(SFX.giftReward);
    here().newText("Next Free Gift In:", cartonSix, 75)->setPosition(W / 2, 0.8f * H);
    here().newText(service_.getNextTierTime(), cartonSix, 70)->setPosition(W / 2, 0.85f * H);
    reward_->pay();
    scope().to(*coinGroup_, {.time = 300ms, .easing = easing::outQuad, .scale = 1, .alpha = 1});
    shell_.enableButtons();
}

void GiftPopup::close() {
    // When the shell refuses to close, the rest is skipped, and the tutorial's step is not sent
    // for it.
    if (!shell_.close())
        return;
    // From here on the button belongs to the popup and goes away with it.
    insert(okButton_);
    if (root.data.get(keys::forceTutorial) == forced::booth)
        root.dispatcher.send(GAME.forceStep);
}

void GiftPopup::onRemove() {
    View::onRemove();
    okButton_->remove();
}

} // namespace game
