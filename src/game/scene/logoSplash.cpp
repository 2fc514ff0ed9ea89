/*
 * Fades in the logo, then goes to black and starts the services one after the other, from
 * analytics to store prices. Last it opens the title, or the choice of a candidate if none has
 * been unlocked yet.
 */
#include "game/scene/logoSplash.h"

#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Leaderboards/Leaderboards.h"

#include <fmt/core.h>

namespace game {

void logoSplash::enter(const SceneParameters&) {
    // Android brings its bars back while the game is away, on whatever screen it was left.
    if (root.platform.android)
        root.runtime.system.connect(root.scope, [&display = root.runtime.display](engine::SystemEvent event) {
            // The connection belongs to `root.scope` and outlasts this screen, hence the captured
            // display in place of `this`.
            if (event == engine::SystemEvent::resume)
                display.immersive = true;
        });

    fitHeight(*stage().get("logo"), 250);
    for (const char* element : {"logo", "copyright"})
        scope().to(*stage().get(element), {.time = 300ms, .delay = 200ms, .alpha = 1});
    // Black is complete after 2800 ms, and only then do the services start.
    staying().to(*stage().get("black"), {.time = 300ms, .delay = 2500ms, .alpha = 1}, [this] { startServices(); });
}

void logoSplash::startServices() {
    if (!root.platform.simulator)
        startAnalytics();
    root.Admob().init();
    // On Android this waits for a login that has succeeded before; elsewhere it runs at each
    // start.
    if (!root.platform.android || root.data.get(keys::loginSuccess))
        root.Leaderboards().init();
    root.storePrices();

    // Browsing the candidates stores one already, but only choosing unlocks it.
    const bool hasChosen = root.data.get(keys::chosenAvatar) && !root.data.get(keys::unlockedAvatars).empty();
    root.renderScene(hasChosen ? "title" : "pickCandidate");
}

void logoSplash::startAnalytics() {
    plugins::GameAnalytics& analytics = root.GameAnalytics();
    // With `waitForCustomUserID` the analytics hold back until `setUserId` is called, so that call
    // has to follow.
    analytics.setProperties({.isDebug = false, .waitForCustomUserID = true, .submitSystemInfo = true});
    analytics.init({.build_name = "2.0.1",
                    .game_key = root.runtime.settings["analytics.gameKey"],
                    .secret_key = root.runtime.settings["analytics.secretKey"]});
    analytics.setUserId(userId());
}

std::string logoSplash::userId() {
    if (const auto known = root.data.get(keys::userID))
        return *known;
    std::string id = root.runtime.facts.deviceId;
    // Without a device ID, two numbers padded to seven digits make one: 42 and 1234567 give
    // "a00000421234567".
    if (id.empty()) {
        id = "a";
        for (int half = 0; half < 2; ++half)
            id += fmt::format("{:07}", root.random.between(1, 9'999'999));
    }
    // Saved at once, so that later starts report the same player.
    root.data.set(keys::userID, id);
    root.data.save();
    return id;
}

} // namespace game
