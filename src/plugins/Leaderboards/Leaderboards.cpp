/*
 * Signs the player in to the game service of the store the game came from, and passes scores and
 * achievements on to it. The constructor picks the provider and loads the store's identifiers;
 * `init` then takes a different route for each provider. Successful routes end in `setSignedIn`,
 * which stores the state and announces it. Until then `score` and `achieve` send nothing.
 */
#include "plugins/Leaderboards/Leaderboards.h"

#include "engine/host/Services.h"

#include <nlohmann/json.hpp>

namespace plugins {

using namespace std::chrono_literals;
using engine::Json;
using engine::SystemEvent;

Leaderboards::Leaderboards(brio::Root& root, const Parameters& parameters)
    : root_(root), service_(root.services.gameServices), scope_(root.scope) {
    // The store's name decides first, so an Amazon build does not fall through to Google Play for
    // running on Android. If nothing matches, `provider_` stays empty and `init` does nothing.
    const std::string& store = root.runtime.facts.targetAppStore;
    if (store == "apple")
        provider_ = Provider::gameCenter;
    else if (store == "amazon")
        provider_ = Provider::gameCircle;
    else if (root.platform.android)
        provider_ = Provider::googlePlay;

    // A store or a kind that the file lacks becomes an empty object, so its table has no
    // identifiers and lookups in it find nothing.
    const Json ofStore = root.data.load(parameters.json, engine::Folder::resource).value(store, Json::object());
    const auto read = [&](const char* kind, Identifiers& identifiers) {
        const Json table = ofStore.value(kind, Json::object());
        // Loading has turned an identifier made of digits into a number.
        for (const auto& [ownName, id] : table.items())
            identifiers[ownName] = id.is_string() ? id.get<std::string>() : id.dump();
    };
    read("leaderboards", leaderboards_);
    read("achievements", achievements_);

    if (root.platform.ios)
        root.runtime.system.connect(scope_, [this](SystemEvent event) {
            // Clears the flag alone: nothing is saved or announced, and the next `init` is free to
            // sign in again.
            if (event == SystemEvent::suspend || event == SystemEvent::exit)
                signedIn_ = false;
        });
}

void Leaderboards::init() {
    if (signedIn_)
        return;
    if (provider_ == Provider::gameCenter)
        start([this](bool signedIn) {
            if (signedIn)
                setSignedIn(true);
        });
    else if (provider_ == Provider::gameCircle)
        awaitGameCircle();
    else if (provider_ == Provider::googlePlay)
        start([this](bool) { googleLogin(); });
}

// Dereferences `provider_`, so callers must have made sure that there is one.
void Leaderboards::start(std::function<void(bool)> onReady) {
    started_ = true;
    service_.start(*provider_, scope_.guard(std::move(onReady)));
}

// The service is asked on each frame whether it has connected. While that check runs, further
// calls return at once and do not start the service again.
void Leaderboards::awaitGameCircle() {
    if (readinessCheck_.isActive())
        return;
    start([](bool) {});
    readinessCheck_ = root_.runtime.enterFrame.connect(scope_, [this] {
        if (!service_.isConnected())
            return;
        // Ends the polling before anyone is told, so the sign-in is announced once.
        readinessCheck_.cancel();
        setSignedIn(true);
        if (const auto screen = std::exchange(waitingScreen_, std::nullopt))
            service_.show(*screen);
    });
}

void Leaderboards::show(Screen screen) {
    if (signedIn_)
        return service_.show(screen);
    // Holds one screen: a later request replaces an earlier one.
    waitingScreen_ = screen;
    init();
}

void Leaderboards::score(std::string_view board, long long value, engine::Callback callback) {
    // When signed out, or for a name without an identifier, the score is dropped and the callback
    // is not called.
    if (const auto id = leaderboards_.find(board); signedIn_ && id != leaderboards_.end())
        service_.submitScore(id->second, value, std::move(callback));
}

void Leaderboards::achieve(std::string_view achievement, double percent, engine::Callback callback) {
    if (const auto id = achievements_.find(achievement); signedIn_ && id != achievements_.end())
        service_.reportAchievement(id->second, percent, std::move(callback));
}

void Leaderboards::googleLogin() {
    // An Amazon tablet shows the same button, but has only its own service to sign in to.
    if (provider_ != Provider::googlePlay)
        return init();
    if (!started_ || !root_.data.get(keys::loginSuccess))
        start([](bool) {});
    else if (service_.isConnected())
        return setSignedIn(true);
    service_.login(scope_.guard([this](bool isError) { onLoginResult(isError); }));
}

void Leaderboards::onLoginResult(bool isError) {
    if (!isError)
        return setSignedIn(true);
    // The service sometimes reports an error and connects all the same.
    scope_.after(250ms, [this] {
        if (service_.isConnected())
            setSignedIn(true);
    });
}

void Leaderboards::googleLogout() {
    if (!started_ || !service_.isConnected())
        return;
    service_.logout();
    setSignedIn(false);
}

void Leaderboards::checkStatus() {
    // Stores and announces the state on every call, even when it has not changed.
    if (started_)
        setSignedIn(service_.isConnected());
}

// The flag is set and saved before the event goes out, so its receivers already see the new state.
void Leaderboards::setSignedIn(bool signedIn) {
    signedIn_ = signedIn;
    root_.data.set(keys::loginSuccess, signedIn);
    root_.data.save();
    root_.dispatcher.send(signedIn ? loginEvent : logoutEvent);
}

} // namespace plugins
