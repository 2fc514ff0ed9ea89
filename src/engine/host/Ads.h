#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string>

namespace engine {

struct AdEvent {
    enum class Phase { loaded, shown };

    Phase phase = Phase::loaded;
    bool isError = false;
    std::string response;
};

struct BannerOptions {
    /// Of the top-left corner, from that of the screen.
    Point position;
    bool childDirected = false;
};

/// An advertising network. Until it is started, it shows nothing.
class Ads {
public:
    virtual ~Ads() = default;

    /// An interstitial counts as shown once the game is in view again.
    virtual void start(const std::string& provider, const std::string& defaultUnit,
                       std::function<void(const AdEvent&)> listener) = 0;
    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial(const std::string& unit) = 0;
    virtual void showBanner(const std::string& unit, const BannerOptions& options) = 0;
    virtual void hideBanner() = 0;
};

} // namespace engine
