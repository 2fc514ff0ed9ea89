/*
 * Plays the part of an advertising service with made-up posters drawn by the game itself.
 * Interstitials are cards on the overlay that close after eight seconds at the latest, and banners
 * are drawn into one group that is reused. Both first ask `canServe`, take the next slogan from a
 * shared counter and report to the listener given to `start`. With the setting "desktop.ads" at
 * "none", each request is answered with an error instead.
 */
#include "desktop/services/HouseAds.h"

#include "desktop/services/answerLater.h"
#include "desktop/services/overlay/Overlay.h"
#include "desktop/services/overlay/pieces.h"
#include "engine/Runtime.h"

#include <array>

namespace desktop {

using namespace pieces;
using namespace std::chrono_literals;
using engine::AdEvent;

namespace {

/// The game runs on behind the card, and gives up on an advertisement after ten seconds.
constexpr auto longestShowing = 8s;

struct Slogan {
    std::string_view headline;
    std::string_view smallPrint;
};

constexpr std::array<Slogan, 4> slogans{{{"Look Up!", "Paid for by Citizens Against Falling Anvils"},
                                         {"Vote for Pie", "The only candidate with real substance"},
                                         {"Kiss a Baby", "Catching it first is strongly advised"},
                                         {"Hard Hats", "Protecting public servants since Tuesday"}}};

void drawPoster(Group& body, const Slogan& slogan) {
    // The body's x runs from its middle, so the poster reaches equally far to both sides.
    const Rect poster{-Card::bodyWidth / 2, 0, Card::bodyWidth / 2, 500};
    box(body, poster, navy, 12);
    constexpr int stripes = 9;
    // An odd number of stripes makes the first and last both red.
    const float stripeWidth = poster.width() / stripes;
    for (int i = 0; i < stripes; ++i)
        box(body, Rect::at({poster.left + i * stripeWidth, poster.bottom - 80}, {stripeWidth, 80}),
            i % 2 == 0 ? red : cream);
    box(body, {poster.left, poster.bottom - 83, poster.right, poster.bottom - 77}, ink);
    solid(body, poster, navy.withAlpha(0), 6);
    // Five stars in an arc, with the largest and highest in the middle: i = 0 gives x 0, y 80 and
    // size 50, while i = 2 gives x 184, y 108 and size 26.
    for (int i = -2; i <= 2; ++i)
        star(body, Point(92 * i, 80 + 7 * i * i), 50 - 12.f * std::abs(i), i == 0 ? gold : cream);
    shrinkToWidth(text(body, {-10, 220}, slogan.headline, {.size = 104, .color = gold, .font = "FilmotypePower"}), 440);
    text(body, {0, 345}, slogan.smallPrint, {.size = 42, .color = white, .width = 420});

    const Rect track = Rect::at({poster.left, poster.bottom + 24}, {poster.width(), 14});
    box(body, track, ink.withAlpha(0.15f), 7);
    auto& timeLeft = box(body, track, blue, 7);
    // Anchored at its left edge, the bar shrinks towards the left as its width falls; otherwise it
    // would close in on its middle.
    timeLeft.anchorX = 0;
    timeLeft.x = track.left;
    // Runs for as long as the card may stay, so the bar is empty just when the card closes by
    // itself.
    body.scope().animate({.time = longestShowing},
                         [&timeLeft, track](float done) { timeLeft.size.width = (1 - done) * track.width(); });
}

} // namespace

HouseAds::HouseAds(engine::Runtime& runtime, Overlay& overlay)
    : overlay_(overlay), banner_(group(overlay.backdrop())), available_(runtime.settings["desktop.ads"] != "none"),
      scope_(runtime.scheduler) {}

void HouseAds::start(const std::string&, const std::string&, std::function<void(const AdEvent&)> listener) {
    listener_ = std::move(listener);
}

void HouseAds::loadInterstitial(const std::string&) {
    loaded_ = canServe();
    if (loaded_)
        report(AdEvent::Phase::loaded);
}

void HouseAds::showInterstitial(const std::string&) {
    if (!canServe())
        return;
    // An advertisement is used up by showing it, and the next needs a new load.
    loaded_ = false;
    // The counter goes round the four slogans, banners included: with 5 served, 5 % 4 picks the
    // second.
    const Slogan& slogan = slogans[served_++ % slogans.size()];
    overlay_.showCard(
        {.title = "Advertisement", .fillBody = [&](Group& body) { drawPoster(body, slogan); }, .buttons = {"Close"}},
        [this](std::optional<int>) { report(AdEvent::Phase::shown); }, longestShowing);
}

void HouseAds::showBanner(const std::string&, const engine::BannerOptions& options) {
    if (!canServe())
        return;
    // Clears the previous banner, which would otherwise remain under the new one in the same
    // group.
    hideBanner();
    const Slogan& slogan = slogans[served_++ % slogans.size()];
    const Rect& screen = banner_.display().screen();
    banner_.setPosition(Point(screen.left, screen.top) + options.position);
    // It keeps to its corner: the coins beside it are what the player is asked to spend.
    const Rect plate = Rect::at({10, 10}, {210, 116});
    blocker(banner_, plate, navy.withAlpha(0));
    solid(banner_, plate, navy, 22);
    shrinkToWidth(text(banner_, {plate.center().x - 2, plate.top + 32}, slogan.headline,
                       {.size = 34, .color = gold, .font = "FilmotypePower"}),
                  plate.width() - 24);
    // The plate runs from y 10 to 126, and the button, 58 high around 97, fills its lower half
    // from 68.
    button(banner_, Rect::around({plate.center().x, plate.bottom - 29}, {plate.width(), 58}), "Hide Ad", red,
           [this] { hideBanner(); });
    report(AdEvent::Phase::shown);
}

bool HouseAds::canServe() {
    if (!available_)
        answerLater(scope_, listener_, AdEvent{.isError = true, .response = "no fill"});
    // Without a listener nothing is served, so `start` has to come first.
    return available_ && listener_;
}

void HouseAds::report(AdEvent::Phase phase) {
    answerLater(scope_, listener_,
                AdEvent{.phase = phase, .response = phase == AdEvent::Phase::shown ? "shown" : "loaded"});
}

} // namespace desktop
