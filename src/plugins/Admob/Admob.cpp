/*
 * Starts the advertisement service and pays for what it shows. `setReward` notes what the next
 * advertisement is worth, and `adListener` sends the matching message when the service reports one
 * as shown. `init` registers that listener, so without it no reward is ever sent.
 */
#include "plugins/Admob/Admob.h"

#include "engine/host/Services.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace plugins {

Admob::Admob(brio::Root& root)
    : root_(root), ads_(root.services.ads),
      bannerUnit_(root.runtime.settings[root.platform.ios ? "ads.iosBanner" : "ads.androidBanner"]),
      interstitialUnit_(root.runtime.settings[root.platform.ios ? "ads.iosInterstitial" : "ads.androidInterstitial"]),
      scope_(root.scope) {}

void Admob::init() {
    ads_.start("admob", interstitialUnit_, scope_.guard([this](const engine::AdEvent& event) { adListener(event); }));
}

void Admob::showBanner() {
    bannerShown_ = true;
    ads_.showBanner(bannerUnit_, {.position = {0, 0}, .childDirected = true});
}

void Admob::hideBanner() {
    // Clears the flag as it tests it, so hiding twice, or before any banner, never reaches the
    // service.
    if (std::exchange(bannerShown_, false))
        ads_.hideBanner();
}

void Admob::adListener(const engine::AdEvent& event) {
    root_.print("Message from the ads library: " + event.response);
    // Returns before the reward is touched, so an error leaves it pending.
    if (event.isError)
        return root_.print("Error, no ad received" + event.response);
    if (event.phase != engine::AdEvent::Phase::shown)
        return;
    // The reward is reset before its message goes out. A second report then pays nothing, and a
    // reward set by a receiver of the message is not overwritten.
    switch (std::exchange(reward_, AdReward::banner)) {
    case AdReward::levelContinue:
        return root_.dispatcher.send(AD_REWARD.levelContinue);
    case AdReward::coins:
        root_.published<GameAnalytics>().log({.event_id = "Watched Ad for Coins"});
        return root_.dispatcher.send(AD_REWARD.adCoins);
    case AdReward::reset:
        root_.published<GameAnalytics>().log({.event_id = "Watched Ad for State Reset"});
        return root_.dispatcher.send(AD_REWARD.adReset);
    case AdReward::banner:
        return;
    }
}

} // namespace plugins
