/*
 * Sends the costume's selection when its button is tapped, and runs a pulse that lasts until the
 * button's next report. It listens on the `reports` signal, which leaves the delegate free for
 * other uses.
 */
#include "game/controller/cAvatarButton.h"

#include "game/controller/Button.h"

namespace game {

AvatarButton::AvatarButton(Root& root, DisplayObject& object, CostumeSelected costume) : object_(object) {
    costume.target = &object;
    listener_ = buttonOf(object).reports.connect(object.scope(), [this, &root, costume](const Button::Report& report) {
        pulse_.cancel();
        if (report.isTap())
            root.dispatcher.send(AVATARLIST.select, costume);
    });
}

void AvatarButton::pulse(float startScale) {
    object_.toFront();
    pulse_.cancel();
    breathe(startScale, true);
}

// Each finished tween starts the opposite one, so a `startScale` of 0.5 swings between 0.51 and
// 0.5 until `pulse_` is cancelled.
void AvatarButton::breathe(float startScale, bool in) {
    pulse_ = object_.scope().to(object_,
                                {.time = 300ms, .easing = easing::inOutQuad, .scale = startScale * (in ? 1.02f : 1)},
                                [=, this] { breathe(startScale, !in); });
}

AvatarButton& cAvatarButton(Root& root, DisplayObject& object, const CostumeSelected& costume) {
    return object.attach<AvatarButton>(root, object, costume);
}

} // namespace game
