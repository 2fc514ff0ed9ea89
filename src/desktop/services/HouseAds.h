#pragma once

#include "engine/display/Group.h"
#include "engine/host/Ads.h"

namespace engine {
class Runtime;
}

namespace desktop {

class Overlay;

/// Advertisements for nothing in particular, drawn on the spot.
class HouseAds : public engine::Ads {
public:
    HouseAds(engine::Runtime& runtime, Overlay& overlay);

    void start(const std::string& provider, const std::string& defaultUnit,
               std::function<void(const engine::AdEvent&)> listener) override;
    void loadInterstitial(const std::string& unit) override;
    bool isInterstitialLoaded() const override { return loaded_; }
    void showInterstitial(const std::string& unit) override;
    void showBanner(const std::string& unit, const engine::BannerOptions& options) override;
    void hideBanner() override { banner_.removeChildren(); }

private:
    /// Reports the error when none can come.
    bool canServe();
    void report(engine::AdEvent::Phase phase);

    Overlay& overlay_;
    engine::Group& banner_;
    bool available_;
    bool loaded_ = false;
    /// The slogans take turns, so that they draw nothing from the game's chance.
    std::size_t served_ = 0;
    std::function<void(const engine::AdEvent&)> listener_;
    engine::Scope scope_;
};

} // namespace desktop
