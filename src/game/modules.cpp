/*
 * Fills the stage's three registries, so that scenes, views and controllers can be made from their
 * names at run time. `addModules` calls a helper for each kind, which puts PACKAGE and the kind in
 * front of the name and stores a callable. Nothing is constructed here: the callables run later,
 * and those for scenes and views keep a reference to `root`, which must therefore outlive them.
 */
#include "game/modules.h"

#include "game/controller/Button.h"
#include "game/controller/cEffects.h"
#include "game/scene/gameScene.h"
#include "game/scene/logoSplash.h"
#include "game/scene/pickCandidate.h"
#include "game/scene/selectState/selectState.h"
#include "game/scene/setting.h"
#include "game/scene/shop.h"
#include "game/scene/title/title.h"
#include "game/view/sceneButtons.h"
#include "game/view/vCoinPanel.h"
#include "game/view/vEffects.h"
#include "game/view/vHiScorePanel.h"
#include "game/view/vHud.h"
#include "plugins/Stage/Stage.h"

namespace game {

namespace {

// The name is the one that `renderScene` is given, as in "title", and it also picks the scene's
// layout file.
template <class T>
void addScene(Root& root, const std::string& name) {
    root.Stage().modules.scenes.add(std::string(PACKAGE) + "scene." + name,
                                    [&root] { return std::make_unique<T>(root); });
}

/// A view lists its controllers in a static `_controller`.
template <class T>
void addView(Root& root, const std::string& name) {
    // The layout entry goes unused, so a view made this way is given nothing but `root`.
    plugins::ViewModule view{.construct = [&root](const plugins::LayoutEntry&) { return root.make<T>(); }};
    // Decided at compile time, so a view without `_controller` still compiles and its paths are
    // left as they are.
    if constexpr (requires { T::_controller; })
        view._controller.paths.assign(T::_controller.begin(), T::_controller.end());
    root.Stage().modules.views.add(std::string(PACKAGE) + "view." + name, std::move(view));
}

void addController(Root& root, const std::string& name, std::function<void(DisplayObject&)> attach) {
    root.Stage().modules.controllers.add(std::string(PACKAGE) + "controller." + name, std::move(attach));
}

} // namespace

void addModules(Root& root) {
    addScene<gameScene>(root, "gameScene");
    addScene<logoSplash>(root, "logoSplash");
    addScene<pickCandidate>(root, "pickCandidate");
    addScene<selectState>(root, "selectState");
    addScene<setting>(root, "setting");
    addScene<shop>(root, "shop");
    addScene<title>(root, "title");

    addView<vChooseButton>(root, "vChooseButton");
    addView<vCoinPanel>(root, "vCoinPanel");
    addView<vCornerButton>(root, "vCornerButton");
    addView<vElectionButton>(root, "vElectionButton");
    addView<vGachaButton2>(root, "vGachaButton2");
    addView<vHiScorePanel>(root, "vHiScorePanel");
    addView<vLogoutButton>(root, "vLogoutButton");
    addView<vMoreButton>(root, "vMoreButton");
    addView<vOptionButton>(root, "vOptionButton");
    addView<vPlayButton>(root, "vPlayButton");
    addView<vRestoreButton>(root, "vRestoreButton");
    addView<vShopButton>(root, "vShopButton");
    addView<vShopButton2>(root, "vShopButton2");
    addView<vTShirtButton>(root, "vTShirtButton");
    // The dot is part of the name: this view is registered under PACKAGE + "view.shop.vBuyButton".
    addView<vBuyButton>(root, "shop.vBuyButton");
    addView<vReturnButton>(root, "shop.vReturnButton");
    addView<vEffects>(root, "vEffects");
    addView<vHud>(root, "vHud");

    addController(root, "cButton", [](DisplayObject& object) { cButton(object); });
    addController(root, "cButtonEnlarge", [](DisplayObject& object) { cButtonEnlarge(object); });
    addController(root, "cButtonWithGrip", [](DisplayObject& object) { cButtonWithGrip(object); });
    // The other three are functions called with the object; this one is a type, which the object
    // takes on through `attach`.
    addController(root, "cEffects", [](DisplayObject& object) { object.attach<cEffects>(); });
}

} // namespace game
