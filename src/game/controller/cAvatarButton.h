#pragma once

#include "game/Root.h"

namespace game {

/// Turns a button's taps into `AVATARLIST.select`.
class AvatarButton : public engine::Component {
public:
    AvatarButton(Root& root, DisplayObject& object, CostumeSelected costume);

    /// Brings the button to the front, and lets it breathe from `startScale` until it is next touched.
    void pulse(float startScale);
    /// Stops hearing the button.
    void destroy() { listener_.cancel(); }

private:
    void breathe(float startScale, bool in);

    DisplayObject& object_;
    Handle listener_;
    Handle pulse_;
};

/// The object needs its button controller first. The texts of `costume` must outlive it.
AvatarButton& cAvatarButton(Root& root, DisplayObject& object, const CostumeSelected& costume);

} // namespace game
