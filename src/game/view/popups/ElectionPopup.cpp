/*
 * Fills a popup with link buttons; a tap on one logs its event and then opens an address read from
 * the settings. The registration page opens in a web view held in `registration_`, the other pages
 * through `links.open`. That pointer is also the popup's state: while it is set, the return button
 * and the back key leave the page, and otherwise they close the popup. Both go through `goBack`,
 * as does the page's own `onLeave`.
 */
#include "game/view/popups/ElectionPopup.h"

#include "engine/host/Links.h"
#include "engine/host/Services.h"
#include "game/view/stillOf.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Leaderboards/Leaderboards.h"

#include <fmt/core.h>

namespace game {

namespace {

struct Link {
    std::string_view event;
    /// The setting that holds its address.
    std::string_view page;
};

// `openPage` compares against this key to choose the web view, so the table's entry must use the
// same constant.
constexpr std::string_view registrationPage = "election.registration";

// The order matters: the place in the table, counted from 1, picks the picture `btn_1` to `btn_8`,
// and the first two become the wide buttons.
constexpr Link links[] = {
    {"ec: Registration Deadlines", "election.deadlines"},
    {"ec: Register to vote", registrationPage},
    {"ec: Your States Requirements", "election.identification"},
    {"ec: Early Voting Details", "election.deadlines"},
    {"ec: Find your polling place", "election.pollingPlace"},
    {"ec: What you need to bring", "election.identification"},
    {"ec: Get an Absentee Ballot", "election.mailVoting"},
    {"ec: All ready registered", "election.registrationCheck"},
};

} // namespace

ElectionPopup::ElectionPopup(Root& root, float coveredTop) : View(root) {
    setPosition(root.screenLeft, root.screenTop);
    z = 15;
    shell_.addButton(shell_.addBackdrop(), "", shell_.onClick([] {}));
    returnButton_ = shell_.addReturnButton(PopupShell::Corner::bottom, [this] { goBack(); });

    const brio::Atlas sheet = root.atlas("img/election_buttons");
    notifyButton_ = stillOf(sheet, "btn_notifications");
    fitWidth(*notifyButton_, 0.4f * W);
    notifyButton_->setPosition(W / 2, H - 0.55f * notifyButton_->contentHeight());
    insert(notifyButton_);
    shell_.addButton(notifyButton_, "notifyButton",
                     shell_.onClick([this] { openPage("ec: Register for notifications", "election.reminders"); }));

    const auto title = stillOf(sheet, "header");
    fitWidth(*title, 0.9f * W);
    title->name = "header";
    // It stands lower when something over the popup would hide its top.
    const float titleTop = std::max(0.1f * H - title->contentHeight() / 2, coveredTop);
    // With H 1000, a title 120 high and `coveredTop` 90, the top is max(40, 90) = 90 and the
    // centre 150.
    title->setPosition(W / 2, titleTop + title->contentHeight() / 2);
    const float margin = 0.025f * H;
    // The links get what is left between the title and the notification button, so both must be
    // sized and placed before this.
    addLinks(sheet, title->y + title->contentHeight() / 2 + margin,
             notifyButton_->y - notifyButton_->contentHeight() / 2 - margin);
    insert(title);

    shell_.onBackKey([this] { goBack(); });
    root.GameAnalytics().log({.event_id = "Open Popup", .area = "Election Central"});
}

/// Two wide buttons over two rows of three, shrunk where they would not fit between `top` and `bottom`.
void ElectionPopup::addLinks(const brio::Atlas& sheet, float top, float bottom) {
    const auto btnGroup = here().newGroup();
    Point row;
    int number = 0;
    // The click handlers keep a reference to the entry, which holds because the table is static. A
    // row ends once x passes 0.6 W: the wide buttons stand at 0 and 0.44 W and the next x is 0.88
    // W; the narrow ones step by 0.275 W and wrap at 0.825 W, after three.
    for (const Link& link : links) {
        const bool isWide = ++number <= 2;
        const float width = (isWide ? 0.4f : 0.25f) * W;
        const auto button = stillOf(sheet, fmt::format("btn_{}", number));
        fitWidth(*button, width);
        // The shift centres the narrow rows under the wide one: they reach from -0.1875 W to
        // 0.6125 W, and the wide row from -0.2 W to 0.64 W.
        button->setPosition(row.x - (isWide ? 0 : width / 4), row.y);
        btnGroup->insert(button);
        shell_.addButton(button, "linkButton", shell_.onClick([this, &link] { openPage(link.event, link.page); }));

        row.x += 1.1f * width;
        if (row.x > 0.6f * W)
            row = {0, row.y + 1.05f * button->contentHeight()};
    }
    const float centre = 0.525f * H;
    // Twice the shorter distance, so that a group centred here stays inside both limits. With H
    // 1000, `top` 200 and `bottom` 800 the centre is 525 and the room 2 * min(325, 275) = 550.
    const float room = 2 * std::min(centre - top, bottom - centre);
    const Rect natural = btnGroup->contentBounds();
    btnGroup->anchorChildren = true;
    btnGroup->setScale(std::min({1.f, 0.94f * W / natural.width(), room / natural.height()}));
    btnGroup->setPosition(W / 2, centre);
}

void ElectionPopup::openPage(std::string_view event, std::string_view setting) {
    root.GameAnalytics().log({.event_id = std::string(event)});
    if (setting == registrationPage)
        showRegistration();
    else
        root.services.links.open(root.runtime.settings[setting]);
}

void ElectionPopup::showRegistration() {
    const engine::Settings& settings = root.runtime.settings;
    // The page ends above this strip, which keeps the return button in reach while the page is
    // shown.
    const float returnStrip = 1.05f * returnButton_->width() * buttonOf(*returnButton_).sOrigin;
    // Hidden only while the page is up; `goBack` shows it again.
    notifyButton_->isVisible = false;
    registration_ = root.services.webViews.open(
        {.area = {root.screenLeft, root.screenTop, root.screenRight, root.screenBottom - returnStrip},
         .url = fmt::format("{}?partner={}&source={}", settings[registrationPage], settings["election.partner"],
                            settings["election.source"]),
         .onLeave = [this] { goBack(); }});
}

void ElectionPopup::open() {
    // The buttons and the achievement wait for the shell's callback, so neither comes with the
    // call itself.
    shell_.open([this] {
        shell_.enableButtons();
        root.Leaderboards().achieve("VisitElection");
    });
}

void ElectionPopup::goBack() {
    if (!registration_)
        return close();
    // Resetting the pointer destroys the web view and also makes the next `goBack` close the
    // popup.
    registration_.reset();
    notifyButton_->isVisible = true;
}

void ElectionPopup::close() {
    shell_.close(easing::outQuad, [this] { root.dispatcher.send(ANDROID.election); });
}

// The page is dropped here too, for a removal that did not pass through `goBack`.
void ElectionPopup::onRemove() {
    View::onRemove();
    registration_.reset();
}

} // namespace game
