#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A web page in front of the game, for as long as this object lives. Its own callbacks may destroy it, and none is
/// called afterwards.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void load(const std::string& url) = 0;
};

struct WebViewOptions {
    /// In content units.
    Rect area;
    std::string url;
    /// The player followed a link.
    std::function<void(const std::string& url)> onLinkRequest;
    /// The player left through a control of the view's own, which has hidden itself. The owner now destroys it.
    std::function<void()> onLeave;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    [[nodiscard]] virtual std::unique_ptr<WebView> open(WebViewOptions options) = 0;
};

} // namespace engine
