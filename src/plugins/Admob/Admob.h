#pragma once

#include "brio/Root.h"
#include "engine/host/Ads.h"

namespace plugins {

/// The three phases of the game's namespace that a watched advertisement sends.
inline constexpr struct AdRewardNamespace {
    static constexpr std::string_view name = "game_event";
    brio::Phase<> levelContinue{name, "levelContinue"};
    brio::Phase<> adCoins{name, "adCoins"};
    brio::Phase<> adReset{name, "adReset"};
} AD_REWARD;

/// What a shown advertisement pays. A banner pays nothing.
enum class AdReward { banner, levelContinue, coins, reset };

/// Shows advertisements, and turns a shown one into its reward's message.
class Admob : public brio::Plugin {
public:
    static constexpr std::string_view name = "Admob";

    explicit Admob(brio::Root& root);

    void init();
    /// Preloads an interstitial.
    void load() { ads_.loadInterstitial(interstitialUnit_); }
    bool adLoaded() const { return root_.platform.simulator || ads_.isInterstitialLoaded(); }
    /// The next advertisement of any kind spends it, so set it right before `showInterstitial`.
    void setReward(AdReward reward) { reward_ = reward; }
    /// When none arrives, nothing is sent: the caller decides how long to wait.
    void showInterstitial() { ads_.showInterstitial(interstitialUnit_); }
    void showBanner();
    void hideBanner();

private:
    void adListener(const engine::AdEvent& event);

    brio::Root& root_;
    engine::Ads& ads_;
    std::string bannerUnit_;
    std::string interstitialUnit_;
    AdReward reward_ = AdReward::banner;
    bool bannerShown_ = false;
    engine::Scope scope_;
};

} // namespace plugins
