#include "game/view/popups/RewardPopup.h"

#include "game/utils/sharePicture.h"
#include "game/view/popups/SharePanel.h"
#include "game/view/skeletons.h"

namespace game {

RewardPopup::RewardPopup(Root& root, std::string_view prize) : View(root) {
    const auto bkg = here().newImage("img/bg_gift.png");
    stretch(*bkg, root.screenSize());
    shell_.addBackground(bkg, shell_.answer(result));

    spine_ = newSkeleton(
        root, "envelope",
        {.defaultAnimation = "appear", .loop = Loop::yes, .onEvent = sendAtEndOf(root, "open", GAME.openGift)});
    insert(spine_);
    spine_->add("idle", Loop::yes);
    // Sized by the column as the card is, which then comes out of it at the size and place that it is shown at.
    fitWidth(*spine_, 0.8f * SharePanel::columnWidth(root));

    content_ = add<SharePanel>(shell_, "SHARE IT WITH FRIENDS!", shell_.answer(result));
    makePolaroid(prize);
    content_->y = polaroid_->y + 0.7f * polaroid_->contentHeight();
    content_->alpha = polaroid_->alpha = 0;
    setupTitle();

    openButton_ = shell_.addDimmer(0.01f);
    openButton_->name = "openButton";
    openButton_->toFront();
    cButtonEnlarge(*openButton_);

    setPosition(root.center());
    z = 15;
    root.dispatcher.subscribe(scope(), GAME.openGift, [this] { onOpenGift(); });
}

void RewardPopup::open() {
    shell_.open([this] { buttonOf(*openButton_).delegate = onTap([this] { openEnvelope(); }); });
}

void RewardPopup::sendEmail() {
    mailSharePicture(root, "Check this out...");
}

void RewardPopup::makePolaroid(std::string_view prize) {
    const auto frame = root.display.newImage("img/picture_frame.png");
    const std::string picture = "img/promo/" + std::string(prize);
    const auto card = root.display.newImage(picture);
    fitWidth(*card, 0.98f * frame->width());
    writeSharePicture(root, picture);

    polaroid_ = here().newGroup(frame, card);
    polaroid_->name = "prizeCard";
    fitWidth(*polaroid_, 0.85f * SharePanel::columnWidth(root));
    polaroid_->y = -0.15f * polaroid_->contentHeight();
}

void RewardPopup::setupTitle() {
    const auto titleBkg = root.display.newImage("img/card_header.png");
    titleTxt_ = root.display.newText("YOU GOT A PRIZE!", cartonSix, 90);
    title_ = here().newGroup(titleBkg, titleTxt_);
    title_->name = "prizeTitle";
    fitWidth(*title_, 0.72f * SharePanel::columnWidth(root));
    title_->y = -0.3f * H;

    tapTxt_ = here().newText("TAP TO OPEN IT!", cartonSix, 80);
    tapTxt_->y = 0.3f * H;
}

void RewardPopup::openEnvelope() {
    buttonOf(*openButton_).delegate = nullptr;
    spine_->play("open");
    spine_->add("end", Loop::yes);
}

void RewardPopup::onOpenGift() {
    root.audio.sfx(SFX.giftReward);
    openButton_->isVisible = tapTxt_->isVisible = false;
    scope().after(750ms, [this] { showCard(); });
}

void RewardPopup::showCard() {
    titleTxt_->setText("It's a Card!");
    // Onto the card's top edge. A share of the screen's height would leave it far above the card on a tall screen.
    const float onCard = polaroid_->y - 0.5f * polaroid_->contentHeight() - 0.25f * title_->contentHeight();
    scope().to(*title_, {.time = 250ms, .easing = easing::outQuad, .y = onCard});
    for (const auto& part : {content_, polaroid_})
        scope().to(*part, {.time = 250ms, .easing = easing::outQuad, .alpha = 1});
    shell_.enableButtons();
}

} // namespace game
