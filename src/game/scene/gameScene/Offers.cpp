/*
 * Decides which offer follows a game, and handles the answers to promotions and trivia.
 * `chooseOffer` loads the stored counters, lets `countOffers` update them and choose, and stores
 * them again before it opens a popup. The promotions share one generic popup, whose `args` tell
 * which of them was answered. The partner offers write that answer into the same counters, where
 * the next `chooseOffer` finds it.
 */
#include "game/scene/gameScene/Offers.h"

#include "engine/host/Links.h"
#include "engine/host/Services.h"
#include "game/scene/gameScene/Sharing.h"
#include "game/utils/gameOverRules.h"
#include "game/utils/rating.h"
#include "game/view/popups/ElectionPopup.h"
#include "game/view/popups/GachaPopup.h"
#include "game/view/popups/GenericPopup.h"
#include "game/view/popups/TriviaPopup.h"
#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

void Offers::chooseOffer(int oldHiScore) {
    brio::Data& data = root_.data;
    // Until the forced tutorial has come as far as the gift, the counters stand still too, so
    // these games don't bring an offer nearer.
    if (data.get(keys::forceTutorial) < forced::gift)
        return;

    OfferCounters counters{data.get(keys::triggerSale), data.get(keys::triggerLiftApp), data.get(keys::triggerLiftWeb),
                           data.get(keys::triggerTrivia)};
    const Offer offer = countOffers(counters, visit_.status.score, oldHiScore);
    // Stored even when there is no offer, because the counting itself has to carry over to the
    // next game.
    data.set(keys::triggerSale, counters.triggerSale);
    data.set(keys::triggerLiftApp, counters.triggerLiftApp);
    data.set(keys::triggerLiftWeb, counters.triggerLiftWeb);
    data.set(keys::triggerTrivia, counters.triggerTrivia);

    if (offer != Offer::none && offer != Offer::share)
        root_.Admob().hideBanner();
    switch (offer) {
    case Offer::none:
        return;
    case Offer::share:
        return sharing_.openShare();
    case Offer::shirt:
        return openPromotion(shirtPromotion);
    case Offer::partnerApp:
        return openPromotion(partnerAppPromotion);
    case Offer::partnerWeb:
        return openPromotion(partnerWebPromotion);
    case Offer::trivia:
        return openTrivia();
    }
}

void Offers::openPromotion(const Promotion& promotion) {
    popups_.generic.onResult([this](const Pressed& pressed) { onPopupButton(pressed.buttonName); });
    popups_.generic.make(promotion).open();
}

void Offers::dismissPromotion() {
    // Needs the popup's `args`, so it comes before the close. The dismissal counts as a decline
    // but isn't logged as one.
    setCounter(popups_.generic->args, offerDeclined);
    popups_.generic.close();
}

void Offers::onPopupButton(std::string_view buttonName) {
    // A copy, since the popup that holds the original is closed before the answer is handled.
    const Promotion promotion = popups_.generic->args;
    root_.dispatcher.killTouches();
    popups_.generic.close();
    // The promotion's picture is its accept button, and goes by the image's name. A name that
    // matches neither button just closes the popup.
    if (buttonName == promotion.image) {
        accept(promotion);
    } else if (buttonName == promotion.noCallback) {
        root_.GameAnalytics().log({.event_id = "Decline Popup", .area = promotion.area()});
        setCounter(promotion, offerDeclined);
    }
}

void Offers::accept(const Promotion& promotion) {
    root_.audio.sfx(SFX.selectButton);
    if (promotion.image == partnerAppPromotion.image) {
        setCounter(promotion, offerAccepted);
        openStorePage(root_, "partner");
    } else if (promotion.image == shirtPromotion.image) {
        root_.services.links.open(root_.runtime.settings["links.shirtShop"]);
    } else {
        // `promotion` is a local of `onPopupButton` and is gone when the delay ends. The callback
        // therefore captures `this` alone and names the web counter itself.
        visit_.scope.after(150ms, [this] {
            root_.services.links.open(root_.runtime.settings["partner.website"]);
            // Saved with the free draw that it earns, so that a kill can't leave one without the other.
            root_.data.set(keys::triggerLiftWeb, offerAccepted);
            popups_.gacha.makeOnTop(true).open();
        });
    }
    root_.GameAnalytics().log({.event_id = "Accept Popup", .area = promotion.area()});
}

void Offers::setCounter(const Promotion& promotion, int value) {
    // The shirt keeps no answer. What is neither the shirt nor the partner app falls to the web
    // counter, so a further promotion would need a case of its own.
    if (promotion.image == shirtPromotion.image)
        return;
    root_.data.set(promotion.image == partnerAppPromotion.image ? keys::triggerLiftApp : keys::triggerLiftWeb, value);
    root_.data.save();
}

void Offers::openTrivia() {
    popups_.trivia.onResult([this](const TriviaPressed& pressed) { onTriviaButton(pressed); });
    popups_.trivia.make().open();
}

void Offers::onTriviaButton(const TriviaPressed& pressed) {
    if (pressed.buttonName.empty())
        return;
    root_.audio.sfx(SFX.selectButton);
    // Returns before the close below, so the trivia popup stays open under the election.
    if (pressed.buttonName == "election")
        return popups_.election.make().open();
    popups_.trivia.close();
    // With no answers to its credit, the trivia closes without a prize.
    if (pressed.answers > 0)
        sharing_.openReward(pressed.prize);
}

} // namespace game
