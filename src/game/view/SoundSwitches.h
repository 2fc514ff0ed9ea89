#pragma once

#include "game/controller/Button.h"
#include "game/view/vToggleButton.h"

namespace game {

/// The switches for sound and music, one above the other. They write the settings, and leave saving to others.
class SoundSwitches : public View {
public:
    enum class Click : bool { no, yes };

    /// Switching the music off fades it out; switching it on sends `result` with "turnOnMusic".
    SoundSwitches(Root& root, const brio::Message<Pressed>& result, Click click);

    /// Their `btn` has the enlarging controller, and acts once it is given `onToggle()`.
    const Ref<vToggleButton> soundToggle;
    const Ref<vToggleButton> musicToggle;

    Button::Delegate onToggle();

private:
    Ref<vToggleButton> addSwitch(std::string_view label, std::string_view name, bool isOn, float row);
    void switchSound();
    void switchMusic();
    void click() const;

    brio::Message<Pressed> result_;
    Click click_;
};

} // namespace game
