/*
 * Opens the share, reward and social popups and acts on their buttons. Each opener subscribes
 * through the slot, then makes and opens the popup. Sharing goes to e-mail on Android and to the
 * social popup elsewhere. The share popup closes after any answer, while the other two ignore an
 * empty name and can stay open.
 */
#include "game/scene/gameScene/Sharing.h"

#include "game/scene/gameScene/PlayField.h"
#include "game/scene/gameScene/Scenery.h"
#include "game/utils/sharePicture.h"
#include "game/view/popups/RewardPopup.h"
#include "game/view/popups/SharePopup.h"
#include "game/view/popups/SocialPopup.h"

namespace game {

void Sharing::openShare() {
    popups_.share.onResult([this](const Pressed& pressed) { onShareButton(pressed.buttonName); });
    // The picture's details are gathered now, at the moment of opening, from the scenery, the
    // field and the status.
    const ShareArgs moment{.bg = visit_.scenery->currentLocation().bg,
                           .imageID = shareImageId,
                           .costume = visit_.field->heroSkin,
                           .doublePoints = visit_.status.doublePoints,
                           .agents = visit_.status.hasAgents,
                           .score = hiScore(),
                           .level = visit_.visitLevel};
    popups_.share.make(moment).open();
}

void Sharing::onShareButton(std::string_view buttonName) {
    // An empty name makes no sound but still closes the popup below.
    if (!buttonName.empty())
        root_.audio.sfx(buttonName == "cancel" ? SFX.selectCancel : SFX.selectButton);
    if (buttonName == "save")
        saveSharePicture(root_);
    else if (buttonName == "share" && root_.platform.android)
        popups_.share->sendEmail();
    else if (buttonName == "share")
        openSocial();
    // Closing comes last, because it empties the slot that `sendEmail` is called through.
    popups_.share.close();
}

void Sharing::openReward(std::string_view prize) {
    popups_.reward.onResult([this](const Pressed& pressed) { onRewardButton(pressed.buttonName); });
    popups_.reward.make(prize).open();
}

void Sharing::onRewardButton(std::string_view buttonName) {
    if (buttonName.empty())
        return;
    root_.audio.sfx(buttonName == "cancel" ? SFX.selectCancel : SFX.selectButton);
    if (buttonName == "save")
        saveSharePicture(root_);
    // After "share" the reward popup stays open, under the social popup or behind the e-mail,
    // until another button closes it.
    if (buttonName != "share")
        popups_.reward.close();
    else if (root_.platform.android)
        popups_.reward->sendEmail();
    else
        openSocial();
}

void Sharing::openSocial() {
    popups_.social.onResult([this](const Pressed& pressed) { onSocialButton(pressed.buttonName); });
    popups_.social.make(SocialArgs{hiScore(), visit_.visitLevel}).open();
}

void Sharing::onSocialButton(std::string_view buttonName) {
    if (buttonName.empty())
        return;
    root_.audio.sfx(buttonName == "cancel" ? SFX.selectCancel : SFX.selectButton);
    // Sending leaves the popup open, so the player can pick a second service; any other button
    // closes it.
    if (buttonName == "twitter")
        popups_.social->sendTwitter();
    else if (buttonName == "facebook")
        popups_.social->sendFacebook();
    else if (buttonName == "instagram")
        popups_.social->sendInstagram();
    else if (buttonName == "email")
        popups_.social->sendEmail();
    else
        popups_.social.close();
}

} // namespace game
