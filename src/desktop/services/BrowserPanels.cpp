/*
 * Shows a card with the page's address in place of a web view. `load` draws the card afresh for
 * each address; its buttons lead to `leave`, which clears the panel and tells the game, or to
 * `follow`, which opens the browser and reports the link. Whether the view has children serves as
 * the record of whether the panel is showing.
 */
#include "desktop/services/BrowserPanels.h"

#include "desktop/services/answerLater.h"
#include "desktop/services/overlay/Overlay.h"
#include "desktop/services/overlay/pieces.h"
#include "engine/display/Display.h"
#include "engine/host/Links.h"

namespace desktop {

using namespace pieces;
using engine::KeyEvent;

namespace {

/// Without the scheme and the query, which tell a reader nothing.
std::string_view readable(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != url.npos)
        url.remove_prefix(scheme + 3);
    return url.substr(0, url.find('?'));
}

class Panel final : public engine::WebView {
public:
    Panel(Group& parent, engine::Links& links, engine::WebViewOptions options)
        : links_(links), options_(std::move(options)),
          view_(std::static_pointer_cast<Group>(group(parent).shared_from_this())) {
        load(options_.url);
        // Where the game has a back key, it decides what Esc does.
        parent.display().input().systemKey.connect(view_->scope(), [this](const KeyEvent& event) {
            // Acts on the release of the key, so one press leaves once.
            if (event.key == KeyEvent::Key::back && event.phase == KeyEvent::Phase::up)
                leave();
        });
    }
    ~Panel() override { view_->remove(); }

    void load(const std::string& url) override {
        view_->removeChildren();
        blocker(*view_, options_.area, navy);
        const auto fillBody = [&](Group& body) {
            text(body, {0, 24}, "This page opens in your browser:");
            const std::string_view address = readable(url);
            // Without a slash the whole address is the host, and the line below it stays empty.
            const std::string_view host = address.substr(0, address.find('/'));
            shrinkToWidth(text(body, {0, 100}, host, {.size = 64, .color = blue}), Card::bodyWidth);
            shrinkToWidth(text(body, {0, 156}, address.substr(host.size()), {.size = 36, .color = grey}),
                          Card::bodyWidth);
        };
        const Card card{.title = "Web Page", .fillBody = fillBody, .buttons = {"Back", "Open"}};
        // The address is captured by value because the button may be pressed long after `load` has
        // returned.
        card.draw(*view_, options_.area, [this, url](int button) { button == 0 ? leave() : follow(url); });
    }

private:
    void follow(const std::string& url) {
        // The card stays up after this, so the player can still go back or open the page again.
        links_.open(url);
        answerLater(view_->scope(), options_.onLinkRequest, url);
    }

    void leave() {
        // A second Back or Esc finds no children and doesn't tell the game again. The check has to
        // come before the children are removed.
        if (view_->numChildren() > 0)
            answerLater(view_->scope(), options_.onLeave);
        view_->removeChildren();
    }

    engine::Links& links_;
    engine::WebViewOptions options_;
    engine::Ref<Group> view_;
};

} // namespace

std::unique_ptr<engine::WebView> BrowserPanels::open(engine::WebViewOptions options) {
    return std::make_unique<Panel>(overlay_.backdrop(), links_, std::move(options));
}

} // namespace desktop
