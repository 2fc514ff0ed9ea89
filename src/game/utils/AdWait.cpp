/*
 * Holds the screen while an advertisement is on its way. A set dimmer pointer is what marks a
 * running wait. The owner's call, a scene change and the timeout all go through end, which undoes
 * what start did to the touches, the dimmer and the activity indicator.
 */
#include "game/utils/AdWait.h"

#include "engine/host/Dialogs.h"
#include "engine/host/Services.h"
#include "plugins/Stage/events.h"

namespace game {

namespace {

constexpr Duration patience{10000};

Phase<> messageOf(plugins::AdReward reward) {
    using enum plugins::AdReward;
    return reward == coins ? GAME.adCoins : reward == reset ? GAME.adReset : GAME.levelContinue;
}

} // namespace

AdWait::AdWait(Root& root, Scope& owner) : root_(root), waiting_(owner) {}

void AdWait::start(plugins::AdReward reward, DisplayObject& dimmer, Callback onNoAd) {
    if (root_.platform.simulator)
        return root_.dispatcher.send(messageOf(reward));
    // A second start closes the running wait first, so that each block of touches gets its own
    // release.
    end();
    root_.dispatcher.killTouches();
    root_.services.dialogs.setActivityIndicator(true);
    dimmer_ = &dimmer;
    dimmer.alpha = 0.75f;

    root_.dispatcher.subscribe(waiting_, plugins::STAGE.change, [this] { end(); });
    waiting_.after(patience, [this, onNoAd = std::move(onNoAd)] {
        root_.services.dialogs.showAlert(
            {"No Ad Available", "Sorry! No ad available at the moment. Check your network connection."});
        end();
        if (onNoAd)
            onNoAd();
    });

    // Last, since a network may report from within the call.
    root_.Admob().setReward(reward);
    root_.Admob().showInterstitial();
}

void AdWait::end() {
    if (!isWaiting())
        return;
    // Drops the timeout along with the scene subscription, so a wait that ended early raises no
    // alert.
    waiting_.clear();
    std::exchange(dimmer_, nullptr)->alpha = 0;
    root_.services.dialogs.setActivityIndicator(false);
    root_.dispatcher.allowTouches();
}

} // namespace game
