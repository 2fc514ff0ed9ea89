#include "game/view/popups/SocialPopup.h"

#include "engine/host/Dialogs.h"
#include "engine/host/Links.h"
#include "engine/host/Services.h"
#include "engine/host/Share.h"
#include "game/utils/sharePicture.h"
#include "game/view/vSmallButton.h"

#include <fmt/core.h>

namespace game {

SocialPopup::SocialPopup(Root& root, SocialArgs args) : View(root), args(args) {
    shell_.addBackground(shell_.addDimmer(), shell_.answer(result));

    content_ = here().newGroup();
    const brio::DisplayHelpers content = root.display.in(content_);
    const float panelHeight = content.newImage("img/pause_panel.png")->height();
    float buttonHeight = 0;
    for (const auto& [service, place] :
         {std::pair("twitter", -1.45f), {"facebook", -0.425f}, {"instagram", 0.625f}, {"email", 1.65f}}) {
        const auto button = content.newImage(fmt::format("img/btn_{}.png", service));
        button->x = place * button->width();
        buttonHeight = button->height();
        shell_.addButton(button, service, shell_.answer(result));
    }
    const auto cancelButton = content.make<vSmallButton>(root, "Cancel", "small");
    cancelButton->y = 1.25f * buttonHeight;
    shell_.addButton(cancelButton, "cancel", shell_.answer(result));
    content.newText("SHARE", cartonSix, 100)->y = -0.4f * panelHeight;
    fitWidth(*content_, 0.9f * W);

    setPosition(root.center());
    z = 15;
}

void SocialPopup::close() {
    if (shell_.close(easing::linear))
        scope().to(*content_, {.time = PopupShell::fadeTime, .easing = easing::outQuad, .scale = 0.25f, .alpha = 0});
}

void SocialPopup::sendTwitter() {
    if (serviceIsAvailable("twitter"))
        postToTwitter();
    else
        showAlert("twitter");
}

void SocialPopup::sendFacebook() {
    if (serviceIsAvailable("facebook"))
        postToFacebook();
    else
        showAlert("facebook");
}

void SocialPopup::sendInstagram() {
    saveSharePicture(root);
    if (root.services.links.open(root.runtime.settings["share.instagramLink"]))
        logShare(root, "instagram");
    else
        showAlert("Instagram");
}

void SocialPopup::sendEmail() {
    mailScore(root, args.score);
}

bool SocialPopup::serviceIsAvailable(const std::string& service) const {
    return root.services.share.isAvailable(service);
}

void SocialPopup::showAlert(std::string_view service) const {
    root.services.dialogs.showAlert(
        {fmt::format("Cannot send {} message.", service),
         fmt::format("Please setup your {} account or check your network connection.", service)});
}

void SocialPopup::postToTwitter() {
    const std::string message = fmt::format("Check this out! Try and beat my score: {}. It's free on iOS & Android. {}",
                                            args.score, shortDownloadLink(root));
    root.services.share.show({"twitter", message, std::string(sharePictureFile)},
                             root.scope.guard([&root = root](bool sent) {
                                 if (sent)
                                     logShare(root, "twitter");
                             }));
}

void SocialPopup::postToFacebook() {
    const auto blocker = shell_.addDimmer(0.85f);
    blocker->toFront();
    blocker->fadeIn(200ms);
    blocker->onTouch(blocker->scope(), [&sheet = *blocker, lifted = false](const Touch& touch) mutable {
        if (lifted)
            return false;
        lifted = touch.phase == Touch::Phase::ended;
        if (lifted)
            sheet.fadeOut(100ms, {}, true);
        return true;
    });

    const std::string message = fmt::format(
        "Beat my high score of {}!. Get Hustings Havoc for free on iOS & Android! {}", args.score, downloadLink(root));
    root.services.share.show({"facebook", message, std::string(sharePictureFile)},
                             root.scope.guard([&root = root, blocker](bool) {
                                 blocker->fadeOut(200ms, {}, true);
                                 logShare(root, "facebook");
                             }));
}

} // namespace game
