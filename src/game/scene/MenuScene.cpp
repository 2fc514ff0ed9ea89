#include "game/scene/MenuScene.h"

#include "game/view/backdrop.h"

namespace game {

namespace {

constexpr Duration fadeTime{250};

} // namespace

void MenuScene::enter(const SceneParameters& parameters) {
    build(parameters);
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

Button::Delegate MenuScene::onClick(Callback action) {
    return staying().guard(onTap([this, action = std::move(action)] {
        root.audio.sfx(SFX.selectButton);
        action();
    }));
}

} // namespace game
