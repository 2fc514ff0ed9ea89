/*
 * Shows a web page of other games over the whole screen and watches the links it asks for. The
 * page's close link shuts the view, and on Android a store link is passed on to the store itself.
 * The view exists only while the page is open, so close() also ends isOpen().
 */
#include "game/scene/title/MoreGamesPage.h"

#include "brio/strings.h"
#include "engine/host/Links.h"
#include "engine/host/Services.h"

namespace game {

void MoreGamesPage::open() {
    view_ = root_.services.webViews.open({.area = Rect::around(root_.center(), root_.screenSize()),
                                          .url = address(),
                                          .onLinkRequest = [this](const std::string& link) { onLinkRequest(link); },
                                          .onLeave = [this] { close(); }});
}

const std::string& MoreGamesPage::address() const {
    return root_.runtime.settings[root_.platform.ios ? "moreGames.ios" : "moreGames.android"];
}

void MoreGamesPage::onLinkRequest(const std::string& link) {
    const auto holds = [&](std::string_view setting) {
        return link.find(root_.runtime.settings[setting]) != link.npos;
    };
    // Must return at once, since close() drops the view that the branch below goes on to use.
    if (holds("moreGames.closeLink"))
        return close();
    if (root_.platform.android && holds("moreGames.androidStoreHost")) {
        const auto package = appIdOf(link);
        // Puts the games page back in the view, so the player finds it again on returning from the
        // store. This happens even when the link holds no package name.
        view_->load(address());
        if (package)
            root_.services.links.openStorePage({.androidPackage = *package});
    }
}

// For "details?hl=en&id=org.demo.game", the pair "hl=en" has no "id" and is passed over, and the
// next gives "org.demo.game".
std::optional<std::string> appIdOf(const std::string& link) {
    const auto query = link.find('?');
    if (query == link.npos)
        return std::nullopt;
    for (const std::string& pair : brio::split(link.substr(query + 1), "&")) {
        const auto equals = pair.find('=');
        // The "id" must stand before the equals sign: in "x=id" it is found at 2, past the sign at
        // 1, so the pair is skipped. With no "id", find gives npos, which is greater than any
        // position.
        if (equals == pair.npos || pair.find("id") > equals)
            continue;
        const auto value = pair.begin() + static_cast<std::ptrdiff_t>(equals) + 1;
        // The value ends at the first character outside this set, so "org.demo#top" gives
        // "org.demo". The unsigned char matters because isalnum is undefined for negative values.
        const auto end = std::find_if_not(value, pair.end(), [](unsigned char letter) {
            return std::isalnum(letter) || letter == '.' || letter == '_' || letter == '+';
        });
        // An empty value does not end the search; a later pair may still match.
        if (value != end)
            return std::string(value, end);
    }
    return std::nullopt;
}

} // namespace game
