/*
 * Gives the menus their common fades and furnishings. `enter` lets the derived scene build behind
 * the black cover, then fades the cover out and calls `revealed`; `leave` fades it back in, which
 * holds the scene change meanwhile.
 */
#include "game/scene/MenuScene.h"

#include "game/data/Campaign.h"
#include "game/view/backdrop.h"
#include "game/view/vAvatar.h"

namespace game {

namespace {

constexpr Duration fadeTime{250};

} // namespace

void MenuScene::enter(const SceneParameters& parameters) {
    build(parameters);
    // Bound to `staying()`, so a scene that is left during this fade doesn't get `revealed`.
    staying().to(black(), {.time = fadeTime, .alpha = 0}, [this] { revealed(); });
}

void MenuScene::leave() {
    fadeOutWith(black(), fadeTime);
}

void MenuScene::place(const Ref<DisplayObject>& object, float z) const {
    object->z = z;
    stage().insert(object);
}

void MenuScene::addBackground() const {
    const auto background = newBackdrop(root);
    background->setPosition(root.center());
    place(background, 1);
}

Ref<vAvatar> MenuScene::addHero(float down, float z) const {
    const std::string& everydayLook = root.campaign().Avatars.front().costumes.front().skin;
    auto hero = root.make<vAvatar>(root.data.get(keys::chosenCostume).value_or(everydayLook));
    hero->setPosition(root.centerX, root.screenTop + down * H);
    hero->setScale(0.8f);
    place(hero, z);
    return hero;
}

Button::Delegate MenuScene::onClick(Callback action) {
    // The guard silences taps once leaving begins, so one made during the fade-out cannot run
    // `action`.
    return staying().guard(onTap([this, action = std::move(action)] {
        root.audio.sfx(SFX.selectButton);
        action();
    }));
}

} // namespace game
