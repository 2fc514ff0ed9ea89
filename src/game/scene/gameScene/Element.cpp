/*
 * Ties an object of the play field to the game loop, the pause and its physics body. Contacts
 * reach the virtual handlers only when the other body is an `Element` too. A scene change freezes
 * the object first and removes it at the next render event.
 */
#include "game/scene/gameScene/Element.h"

#include "engine/Runtime.h"
#include "plugins/Stage/events.h"

namespace game {

Element::Element(Root& root, Type type) : View(root), type(type) {
    root.loop.start(scope(), *this, gameLoop);
    on(GAME.pause, [this] { scope().pause(); });
    on(GAME.avatarResume, [this] { scope().resume(); });
    on(plugins::STAGE.change, [this] {
        delayDestroyUntilFadeOut_ = true;
        scope().pause();
    });
    // The flag makes a render event without a change before it do nothing; `remove` ends the
    // object without telling anyone.
    on(plugins::STAGE.render, [this] {
        if (delayDestroyUntilFadeOut_)
            remove();
    });
}

void Element::loop() {
    if (type != Type::candidate && type != Type::border && hasLeftScreenBounds())
        destroy();
}

bool Element::hasLeftScreenBounds() const {
    // With a left edge of 0 and a `cw` of 50, -50 is still inside and -51 is out.
    return x < root.screenLeft - cw || y < root.screenTop - ch || x > root.screenRight + cw ||
           y > root.screenBottom + ch;
}

void Element::addBody(engine::BodyType bodyType, const engine::Fixture& fixture) {
    body_ = &root.runtime.physics.addBody(*this, bodyType, fixture);
    body_->collision.connect(scope(), [this](const engine::Collision& collision) {
        const auto* other = dynamic_cast<const Element*>(&collision.other);
        if (!other)
            return;
        if (collision.phase == engine::Collision::Phase::began)
            beginContact(*other);
        else
            endContact(*other);
    });
}

void Element::vanish(Duration time, Duration delay) {
    scope().to(*this, {.time = time, .delay = delay, .scale = 2, .alpha = 0.2f}, [this] { destroy(); });
}

} // namespace game
