/*
 * Exercises what the services lay over the game: alerts, the activity indicator, interstitials and
 * web panels. The fixture counts the touches and keys that still get through to the game, so a
 * test can tell whether an overlay blocks them. Buttons are pressed by their labels, and callbacks
 * are checked for their order and number. Objects or texts left over at the end would show an
 * overlay that wasn't cleared away.
 */
#include "ServicesFixture.h"
#include "engine/host/Ads.h"
#include "engine/host/Dialogs.h"
#include "engine/host/WebViews.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

namespace {

class Overlays : public ServicesFixture {
protected:
    Overlays() {
        runtime.input.touch.connect(scope, [this](const Touch&) { ++reachedGame; });
        // The key is counted but reported as not handled.
        runtime.input.key.connect(scope, [this](const KeyEvent&) { return ++reachedGame, false; });
    }

    int reachedGame = 0;
};

} // namespace

TEST_F(Overlays, AlertsAreModalAndAnswerFromTheFront) {
    std::vector<std::optional<int>> replies;
    const auto keep = [&](std::optional<int> button) { replies.push_back(button); };
    services().dialogs.showAlert({"First", "?", {"No", "Yes"}}, keep);
    services().dialogs.showAlert({"Second", "?", {"Sure!", "Later", "Never"}}, keep);
    services().dialogs.showAlert({"Third", "!"}, keep);
    // The tap and the back key together dismiss Third, the frontmost, without a button: that is
    // the nullopt in the replies.
    tap({5, 5});
    escape();
    // Second is in front now. "Yes" belongs to First behind it and can't be chosen yet; "Never" is
    // Second's button 2.
    EXPECT_FALSE(desktop->answer("Yes"));
    EXPECT_TRUE(desktop->answer("Never"));
    EXPECT_EQ(replies.size(), 1u) << "a reply waits for the next step";
    press("Yes");
    EXPECT_THAT(replies, ElementsAre(std::nullopt, 2, 1));
    EXPECT_EQ(reachedGame, 0);
    tap({5, 5});
    // One tap is two touches, so it counts twice.
    EXPECT_EQ(reachedGame, 2);
}

TEST_F(Overlays, TheIndicatorBlocksUntilItIsSwitchedOffOnce) {
    const int objects = runtime.display.objectCount();
    services().dialogs.setActivityIndicator(true);
    // The indicator is a switch and not a counter: two calls to turn it on are undone by one to
    // turn it off.
    services().dialogs.setActivityIndicator(true);
    tap({5, 5});
    escape();
    EXPECT_EQ(reachedGame, 0);
    services().dialogs.setActivityIndicator(false);
    EXPECT_EQ(runtime.display.objectCount(), objects);
}

TEST_F(Overlays, AnInterstitialCountsAsShownOnceItIsOutOfTheWay) {
    int shown = 0, errors = 0;
    const auto listener = [&](const AdEvent& event) {
        errors += event.isError;
        shown += event.phase == AdEvent::Phase::shown;
    };
    services().ads.start("house", "unit", listener);
    services().ads.showInterstitial("unit");
    // The indicator blocks taps to what is behind it, so the advertisement has to lie in front or
    // its Close button couldn't be pressed.
    services().dialogs.setActivityIndicator(true);
    wait(1s);
    EXPECT_EQ(shown, 0);
    press("Close");
    EXPECT_EQ(shown, 1);

    // Left alone, it must be gone before the game gives up on it.
    services().ads.showInterstitial("unit");
    wait(9500ms);
    EXPECT_EQ(shown, 2);

    runtime.settings.override("desktop.ads", "none");
    // The setting takes effect with the new services. They report an error in place of showing
    // anything, and it is the only error of the whole test.
    restart();
    services().ads.start("house", "unit", listener);
    services().ads.showInterstitial("unit");
    wait(10s);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(texts(), "");
}

TEST_F(Overlays, AWebPanelOpensItsPageAndCanAlwaysBeLeft) {
    const std::string url = "https://example.org/register?partner=1";
    std::unique_ptr<WebView> view;
    std::vector<std::string> requests;
    // The leave callback destroys the view that is calling it, so the view must not touch itself
    // after that call.
    const WebViewOptions options{.area = runtime.display.screen(),
                                 .url = url,
                                 .onLinkRequest = [&](const std::string& link) { requests.push_back(link); },
                                 .onLeave = [&] { view.reset(); }};
    view = services().webViews.open(options);
    // The host and the path are shown on lines of their own, without the query. The page that is
    // opened still gets the full address.
    EXPECT_THAT(texts(), HasSubstr("example.org\n/register\n"));
    press("Open");
    EXPECT_THAT(requests, ElementsAre(url));
    EXPECT_THAT(desktop->recordedCommands(), ElementsAre(ElementsAre("xdg-open", url)));
    press("Back");
    EXPECT_FALSE(view);

    view = services().webViews.open(options);
    // The back key leaves the panel just as its button does.
    escape();
    EXPECT_FALSE(view);
    EXPECT_EQ(texts(), "");
}
