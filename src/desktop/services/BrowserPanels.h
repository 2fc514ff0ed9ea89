#pragma once

#include "engine/host/WebViews.h"

namespace engine {
class Links;
}

namespace desktop {

class Overlay;

/// Stands in for web views: a panel that names the page and offers to open it in the browser.
class BrowserPanels : public engine::WebViews {
public:
    BrowserPanels(Overlay& overlay, engine::Links& links) : overlay_(overlay), links_(links) {}

    std::unique_ptr<engine::WebView> open(engine::WebViewOptions options) override;

private:
    Overlay& overlay_;
    engine::Links& links_;
};

} // namespace desktop
