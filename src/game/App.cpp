/*
 * Puts the game together and reacts to the system. The constructor readies the root, loads
 * constants, plugins and modules, gives the save its defaults and only then connects the
 * listeners. The first scene waits for the load event of the store file; the same event first
 * settles coins and purchases and mends the save. Later loads of that file mend it again but don't
 * bring back the first scene.
 */
#include "game/App.h"

#include "brio/bus/namespaces.h"
#include "brio/debug/Debug.h"
#include "engine/time/Date.h"
#include "game/config.h"
#include "game/modules.h"
#include "game/utils/CoinsDue.h"
#include "game/utils/mendSave.h"
#include "game/utils/wardrobe.h"
#include "plugins/Admob/Admob.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "plugins/Leaderboards/Leaderboards.h"
#include "plugins/Stage/Stage.h"
#include "plugins/Store/Store.h"
#include "plugins/Text/Text.h"
#include "useCases/factories.h"

namespace game {

using engine::KeyEvent;
using engine::SystemEvent;

namespace {

// Called in the initializer list, so the display has its content size before the root is
// constructed.
engine::Runtime& configured(engine::Runtime& runtime) {
    runtime.display.setContentSize(contentSize(runtime.facts.screenPixels));
    return runtime;
}

// The parameters travel as std::any, which gives a value back only as its exact type, so pass the
// plugin's own Parameters.
template <class Plugin>
void load(Root& root, const std::any& parameters = {}) {
    root.offer<Plugin>();
    root.plugin(Plugin::name, parameters);
}

} // namespace

App::App(engine::Runtime& runtime, engine::Services& services) : root(configured(runtime), services) {
    root.data.enableEncryption(std::make_unique<brio::Aes128Cbc>());
    root.extend();
    // A fixed seed for the setup that follows; the clock's seed replaces it near the end of the
    // constructor.
    root.random.seed(1234567890);
    loadConstants(root);
    root.constants.write("LAYOUT", root.platform.simulator);
    // Has to come before listen(), whose system listener uses GameAnalytics.
    loadPlugins();
    addModules(root);

    runtime.input.multitouch = true;
    runtime.audio.mixWithOthers = true;
    root.audio.repeatLimiter = 150ms;
    // The defaults receive the present moment as text, in the form that parseDate reads.
    root.data.persist(keys::defaults(engine::formatDate(runtime.clock.now())));
    setUpDevice();
    listen();
    if (root.platform.simulator)
        root.debug().installLongPress();

    // From here on the sequence depends on the clock. Three numbers are thrown away, so the next
    // one drawn is the fourth after the seed.
    root.random.seed(runtime.clock.seed());
    for (int discarded = 0; discarded < 3; ++discarded)
        root.random.real();
    buildRewardServices();
}

void App::loadPlugins() {
    using namespace plugins;
    load<Stage>(root, Stage::Parameters{.defaultOrientation = ScreenShape::portrait});
    load<GameAnalytics>(root);
    load<plugins::Text>(root);
    load<Store>(root);
    load<Admob>(root);
    load<Leaderboards>(root, Leaderboards::Parameters{.json = "data/leaderboards.json"});
}

void App::setUpDevice() {
    root.setStatusBar(engine::StatusBar::hidden);
    root.runtime.physics.start();
    // Setup leaves physics paused, with its gravity already set.
    root.runtime.physics.pause();
    root.runtime.physics.setGravity({0, SCENE_GRAVITY});
    root.fonts.init("HelveticaNeue-CondensedBold", helveticaCondensed);
    root.fonts.init("CartonSix", cartonSix);
    root.fonts.init("FilmotypePower", film, 0, 2);
    root.runtime.display.immersive = root.platform.android;
}

void App::listen() {
    // The handle is kept so that showFirstScene can cancel this listener. Without that, a later
    // load of the store file would start the first scene again.
    firstSceneListener_ = root.dispatcher.subscribe(root.scope, brio::DATA.load, [this](const brio::Target& file) {
        if (file.target == brio::Data::storeFile)
            showFirstScene();
    });
    // The newer subscriber hears first, so the first scene finds the save mended.
    root.dispatcher.subscribe(root.scope, brio::DATA.load, [this](const brio::Target& file) {
        if (file.target == brio::Data::storeFile) {
            // Only what a killed run left: at a resume, the coins owed now are still on their way to the balance.
            if (!std::exchange(hasSettled_, true)) {
                settleCoinsDue(root.data);
                finishPurchases(root);
            }
            // Runs at every load of the store file. At the first one it follows the settling, so
            // it works on the save with those coins and purchases dealt with.
            mendSave(root.data, root.campaign(), root.runtime.clock.now());
        }
    });
    root.runtime.system.connect(root.scope, [this](SystemEvent event) { onSystemEvent(event); });
    if (root.platform.android) {
        root.runtime.resize.connect(root.scope, [this] { onAndroidResize(); });
        root.runtime.input.key.connect(root.scope, [this](const KeyEvent& event) { return onAndroidKey(event); });
    }
}

// The factories hand over their result through a callback, which puts it in the context.
void App::buildRewardServices() {
    useCases::DailyRewardFactory::build(root, [this](auto daily) { root.context.setDailyRewardsUseCase(daily); });
    useCases::TimedRewardsFactory::build(root, [this](auto timed) { root.context.setTimedRewardsUseCase(timed); });
}

void App::showFirstScene() {
    firstSceneListener_.cancel();
    root.events(GAME, AVATARLIST, AVATAR, ANDROID, ACCESS);
    root.renderScene("logoSplash");
}

// Despite its name, the event is logged when the app starts or resumes, from the last level on
// record; with none, nothing is sent.
void App::onSystemEvent(SystemEvent event) {
    const auto& level = root.trackHelp.getLastLevel();
    if (level && (event == SystemEvent::start || event == SystemEvent::resume))
        root.GameAnalytics().log({.event_id = "Level at Quit", .area = *level});
}

void App::onAndroidResize() {
    // Set again at every resize, whereas the metrics are computed only at the first.
    root.runtime.display.immersive = true;
    // The first resize comes when the system's bars have made way.
    if (!std::exchange(hasResized_, true))
        root.computeScreenMetrics();
}

bool App::onAndroidKey(const KeyEvent& event) {
    using enum KeyEvent::Key;
    // Acts on the release, so holding the key down doesn't send it repeatedly.
    if (event.key == back && event.phase == KeyEvent::Phase::up)
        root.dispatcher.send(ANDROID.back);
    const bool changesVolume =
        (event.key == volumeUp || event.key == volumeDown) && event.phase == KeyEvent::Phase::down;
    // False only when a volume key goes down; its release and other keys, back included, give
    // true.
    return !changesVolume;
}

} // namespace game
