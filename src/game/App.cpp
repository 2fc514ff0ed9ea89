#include "game/App.h"

#include "brio/bus/namespaces.h"
#include "engine/time/Date.h"
#include "game/config.h"
#include "game/modules.h"
#include "plugins/Stage/Stage.h"

namespace game {

namespace {

engine::Runtime& configured(engine::Runtime& runtime) {
    runtime.display.setContentSize(contentSize(runtime.facts.screenPixels));
    return runtime;
}

} // namespace

App::App(engine::Runtime& runtime, engine::Services& services) : root(configured(runtime), services) {
    root.data.enableEncryption(std::make_unique<brio::Aes128Cbc>());
    root.extend();
    root.random.seed(1234567890);
    loadConstants(root);
    root.constants.write("LAYOUT", root.platform.simulator);

    root.offer<plugins::Stage>();
    root.plugin("Stage", plugins::Stage::Parameters{.defaultOrientation = plugins::ScreenShape::portrait});
    addModules(root);

    runtime.input.multitouch = true;
    root.data.persist(keys::defaults(engine::formatDate(runtime.clock.now())));
    root.setStatusBar(engine::StatusBar::hidden);
    runtime.physics.start();
    runtime.physics.pause();
    runtime.physics.setGravity({0, SCENE_GRAVITY});
    root.fonts.init("HelveticaNeue-CondensedBold", helveticaCondensed);
    root.fonts.init("CartonSix", cartonSix);
    root.fonts.init("FilmotypePower", film, 0, 2);

    firstSceneListener_ = root.dispatcher.subscribe(root.scope, brio::DATA.load, [this](const brio::Target& file) {
        if (file.target == brio::Data::storeFile)
            showFirstScene();
    });
    if (root.platform.android)
        runtime.input.key.connect(root.scope, [this](const engine::KeyEvent& event) {
            if (event.key == engine::KeyEvent::Key::back && event.phase == engine::KeyEvent::Phase::up)
                root.dispatcher.send(ANDROID.back);
            return true;
        });
    root.random.seed(runtime.clock.seed());
}

void App::showFirstScene() {
    firstSceneListener_.cancel();
    root.events(GAME, AVATARLIST, AVATAR, ANDROID, ACCESS);
    root.renderScene("logoSplash");
}

} // namespace game
