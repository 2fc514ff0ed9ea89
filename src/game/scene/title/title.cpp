/*
 * Runs the title screen: art, music, game services and the ways into the rest of the game. The
 * popups for game mode, promotion and quitting answer through the dispatcher, and a handler here
 * acts on each button name. References to those popups, together with inElectionCentral_ and the
 * games page, tell what is open, which prevents doubles and decides what the back key does. The
 * opening jingle hands over to the menu music by a timer that outlives the scene, and
 * startCampaign cancels it.
 */
#include "game/scene/title/title.h"

#include "engine/host/Links.h"
#include "engine/host/Services.h"
#include "game/view/popups/ElectionPopup.h"
#include "game/view/popups/GameModePopup.h"
#include "game/view/popups/GenericPopup.h"
#include "game/view/popups/QuitPopup.h"
#include "game/view/vCoinPanel.h"
#include "game/view/vHiScorePanel.h"
#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Leaderboards/Leaderboards.h"

namespace game {

namespace {

constexpr int firstElectionVisitReward = 100;
constexpr Duration jingleTime{4500};

/// `keys::visitTitle`, which the first game over moves on from 0.
constexpr int hintDue = 1;
// Stored as soon as the hint is shown, so later visits no longer match hintDue.
constexpr int hintShown = 2;

} // namespace

title::title(Root& root) : MenuScene(root) {
    bind("onPlay", onTap([this] { openGameModes(); }));
    bind("onOptions", onClick([&root] { root.renderScene("setting"); }));
    bind("onShop", onClick([&root] { root.renderScene("shop", true, {.prevScreen = "title"}); }));
    bind("onElection", onClick([this] { openElectionCentral(); }));
    bind("onShirt", onClick([this] { openShirtPromotion(); }));
    bind("onMore", onTap([this, &root] {
             root.GameAnalytics().log({.event_id = "Click More Games", .area = "Title Screen"});
             moreGames_.open();
         }));

    brio::Dispatcher& bus = root.dispatcher;
    bus.subscribe(staying(), GameModePopup::result, [this](const Pressed& answer) { onModeButton(answer.buttonName); });
    bus.subscribe(staying(), GenericPopup::result, [this](const Pressed& answer) { onPromoButton(answer.buttonName); });
    bus.subscribe(staying(), QuitPopup::result, [this](const Pressed& answer) { onQuitButton(answer.buttonName); });
    bus.subscribe(staying(), ANDROID.back, [this] { onBackKey(); });
    // Ends the state that openElectionCentral begins. Until then a second opening is refused and
    // the back key does not offer to quit.
    bus.subscribe(staying(), ANDROID.election, [this] { inElectionCentral_ = false; });
}

void title::build(const SceneParameters& parameters) {
    root.Admob().load();
    addArt();
    connectGameServices();
    startMusic(parameters.noIntro);
    if (root.data.get(keys::visitTitle) == hintDue)
        showElectionHint();
}

// The web page lies over the whole screen and is held by this scene, so it is closed before the
// base class leaves.
void title::leave() {
    moreGames_.close();
    MenuScene::leave();
}

void title::addArt() {
    const auto splash = root.display.newImage("img/splash.png", root.center());
    fitHeight(*splash, H);
    // Filling the height can leave the picture narrower than the screen; fitting it to the width
    // then closes the gaps at the sides.
    if (splash->contentWidth() < W)
        fitWidth(*splash, W);
    place(splash, 1);

    const auto logo = root.display.newImage("img/Logo.png", {root.centerX, root.screenTop + 0.2f * H});
    fitWidth(*logo, 0.6f * W);
    place(logo, 2);

    addHero(0.8f, 3);
}

void title::connectGameServices() {
    using Screen = plugins::Leaderboards::Screen;
    // Notes the visit before the services' screen opens, for the resume handler below. The button
    // handlers hold copies of this lambda, as they are called after this method has returned.
    const auto show = [this](Screen screen) {
        visitingGameServices_ = true;
        root.Leaderboards().show(screen);
    };
    const auto connect = [this](DisplayObject& button, std::string name, Callback action) {
        button.name = std::move(name);
        cButtonEnlarge(button, staying().guard(onTap(std::move(action))));
    };
    vHiScorePanel& panel = *stage().get<vHiScorePanel>("hiScorePanel");
    connect(*panel.btn, "hiScoreButton", [show] { show(Screen::leaderboards); });
    connect(*panel.btnAcheivement, "achieveButton", [show] { show(Screen::achievements); });
    connect(*panel.btnLogin, "loginButton", [this] { root.Leaderboards().googleLogin(); });

    root.dispatcher.subscribe(staying(), plugins::loginEvent, [&panel] { panel.showSignedIn(true); });
    // The logout message and the check on resuming are wanted on Android only; elsewhere the
    // set-up ends here.
    if (!root.platform.android)
        return;
    root.dispatcher.subscribe(staying(), plugins::logoutEvent, [&panel] { panel.showSignedIn(false); });
    root.runtime.system.connect(staying(), [this, &panel](engine::SystemEvent event) {
        // The order of the tests matters. The flag is read and cleared on a resume only, so other
        // system events leave it standing. A resume without a visit before it checks nothing, nor
        // does one with the login button showing.
        if (event == engine::SystemEvent::resume && std::exchange(visitingGameServices_, false) &&
            !panel.btnLogin->isVisible)
            root.Leaderboards().checkStatus();
    });
}

// Without the intro, the menu music fades in at once and introTimer_ is not set. Otherwise the
// jingle plays first, and the timer brings the music on after it.
void title::startMusic(bool noIntro) {
    if (noIntro) {
        root.audio.crossfadeBackground(menuMusic);
        return;
    }
    root.audio.sfx("music/intro.mp3");
    // The music follows the jingle into the shop or the settings, unless something else has been put on since.
    introTimer_ = root.scope.after(jingleTime, [&root = root, before = root.data.get(keys::musicPath)] {
        // Compares the path now with the one read when the timer was set, and a difference means
        // other music was chosen meanwhile. Only the root and that path are captured, as the scene
        // may be gone by now.
        if (root.data.get(keys::musicPath) == before)
            root.audio.crossfadeBackground(menuMusic);
    });
}

// Dims the screen and sets the hint beside the election button, with its right edge 0.7 of the
// button's width from the screen's edge. Opening the election popup clears both the dimmer and the
// hint.
void title::showElectionHint() {
    stage().get("dimmer")->alpha = 0.75f;
    const DisplayObject& button = *stage().get("electionButton");
    hint_ = root.display.newImage(
        "img/panel_election.png",
        {root.screenRight - 0.7f * button.contentWidth(), root.centerY + 0.3f * button.contentHeight()}, {1, 0.5f});
    fitWidth(*hint_, 0.65f * W);
    place(hint_, 8);
    root.data.set(keys::visitTitle, hintShown);
    root.data.save();
}

void title::openGameModes() {
    // A closed popup can still be referred to here, so a set reference alone does not mean that
    // one is open.
    if (modePopup_ && !modePopup_->isRemoved())
        return;
    root.audio.sfx(SFX.selectButton);
    modePopup_ = add<GameModePopup>();
    modePopup_->open();
}

// The general button only plays the cancel sound and leaves the popup open. Any other answer
// closes it, and the primary button goes on to the campaign.
void title::onModeButton(std::string_view buttonName) {
    if (buttonName == "generalButton")
        return root.audio.sfx(SFX.selectCancel);
    modePopup_->close();
    if (buttonName == "primaryButton") {
        scope().after(200ms, [this] { root.audio.sfx(SFX.selectButton); });
        startCampaign();
    }
}

void title::startCampaign() {
    // An active timer means the jingle may still be sounding, so the audio is stopped. Once the
    // timer has fired, the menu music is left to play on. The test must precede the cancel, which
    // would make the timer inactive, and the cancel keeps the menu music from starting over the
    // next scene.
    if (introTimer_.isActive())
        root.runtime.audio.stop();
    introTimer_.cancel();
    root.renderScene("selectState", true);
}

void title::openElectionCentral() {
    // Sets the flag as it tests it, so a second click while the popup is open changes nothing.
    if (std::exchange(inElectionCentral_, true))
        return;
    stage().get("dimmer")->alpha = 0;
    if (hint_)
        hint_->remove();
    // A first visit shows its reward over the popup's top.
    const bool firstVisit = root.data.get(keys::visitElection) == 0;
    add<ElectionPopup>(firstVisit ? stage().get<vCoinPanel>("coinPanel")->reach() : 0)->open();
    if (firstVisit)
        payFirstVisit();
}

// The visit is recorded along with the reward and both are saved, so the next opening finds
// visitElection at 1 and pays nothing. The coin panel is shown for two and a half seconds.
void title::payFirstVisit() {
    vCoinPanel& coinPanel = *stage().get<vCoinPanel>("coinPanel");
    root.data.set(keys::visitElection, 1);
    coinPanel.addCoins(firstElectionVisitReward);
    root.Leaderboards().achieve("VisitElection");
    root.data.save();

    coinPanel.show(true);
    staying().after(2500ms, [&coinPanel] { coinPanel.show(false); });
}

void title::openShirtPromotion() {
    // Stays set until onPromoButton has taken an answer, so only one promotion is open at a time.
    if (promotion_)
        return;
    promotion_ = add<GenericPopup>(shirtPromotion);
    promotion_->open();
}

// Accepting is told by the promotion's image name and declining by its noCallback name. Other
// answers are ignored and leave the popup as it is.
void title::onPromoButton(std::string_view buttonName) {
    const bool accepted = buttonName == shirtPromotion.image;
    if (!accepted && buttonName != shirtPromotion.noCallback)
        return;
    root.dispatcher.killTouches();
    // Empties the reference before closing, which lets openShirtPromotion open a new one.
    std::exchange(promotion_, nullptr)->close();
    root.audio.sfx(accepted ? SFX.selectButton : SFX.selectCancel);
    if (accepted)
        root.services.links.open(root.runtime.settings["links.shirtShop"]);
    root.GameAnalytics().log({.event_id = accepted ? "Accept Popup" : "Decline Popup", .area = shirtPromotion.area()});
}

// One press does one thing, in this order: close the games page, else close the quit popup, else
// ask whether to quit. The question is not asked while the election popup or the game mode popup
// is open.
void title::onBackKey() {
    if (moreGames_.isOpen()) {
        moreGames_.close();
    } else if (quitPopup_) {
        std::exchange(quitPopup_, nullptr)->close();
    } else if (!inElectionCentral_ && (!modePopup_ || modePopup_->isRemoved())) {
        quitPopup_ = root.make<QuitPopup>();
        // The popup is made through the root rather than with add, so its removal with the scene
        // is arranged here.
        removeWithScene(quitPopup_);
        quitPopup_->open();
    }
}

// Either answer closes the popup and clears its reference, so the back key can ask again; only yes
// ends the program.
void title::onQuitButton(std::string_view buttonName) {
    std::exchange(quitPopup_, nullptr)->close();
    if (buttonName == "yesButton")
        root.runtime.requestExit();
}

} // namespace game
