#pragma once

#include "engine/host/WebViews.h"
#include "game/Root.h"

namespace game {

/// The publisher's page of other games, over the whole screen. It closes itself when the page or the player asks.
class MoreGamesPage {
public:
    explicit MoreGamesPage(Root& root) : root_(root) {}

    void open();
    void close() { view_.reset(); }
    bool isOpen() const { return view_ != nullptr; }

private:
    const std::string& address() const;
    void onLinkRequest(const std::string& link);

    Root& root_;
    std::unique_ptr<engine::WebView> view_;
};

/// The package name in a link into the Android store: the value of the first query key that contains "id".
std::optional<std::string> appIdOf(const std::string& link);

} // namespace game
