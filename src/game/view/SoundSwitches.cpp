/*
 * Builds two labelled toggles and writes each flip to the settings at once. One delegate from
 * `onToggle` serves both buttons and tells them apart by address: whatever is not the sound button
 * counts as the music button, so it belongs on these two alone.
 */
#include "game/view/SoundSwitches.h"

namespace game {

SoundSwitches::SoundSwitches(Root& root, const brio::Message<Pressed>& result, Click click)
    : View(root), soundToggle(addSwitch("Sound", "soundToggle", root.data.get(keys::sfx), -1)),
      musicToggle(addSwitch("Music", "musicToggle", root.data.get(keys::music), 1)), result_(result), click_(click) {
    // Lines the switches up, whatever the widths of their labels.
    musicToggle->x = 0.5f * (soundToggle->width() - musicToggle->width());
}

Button::Delegate SoundSwitches::onToggle() {
    return onTap([this](DisplayObject& tapped) { &tapped == soundToggle->btn.get() ? switchSound() : switchMusic(); });
}

Ref<vToggleButton> SoundSwitches::addSwitch(std::string_view label, std::string_view name, bool isOn, float row) {
    auto toggle = add<vToggleButton>(label, isOn);
    // The rows are -1 and 1, so toggles 100 high stand at y = -65 and 65.
    toggle->y = row * 0.65f * toggle->height();
    toggle->btn->name = name;
    cButtonEnlarge(*toggle->btn);
    return toggle;
}

void SoundSwitches::switchSound() {
    // The click comes while the sound is on, so that it is heard either way.
    const bool isOn = soundToggle->flip();
    if (!isOn)
        click();
    root.data.set(keys::sfx, isOn);
    if (isOn)
        click();
}

void SoundSwitches::switchMusic() {
    const bool isOn = musicToggle->flip();
    click();
    // Stored before the message goes out, so that whoever receives it reads the new setting.
    root.data.set(keys::music, isOn);
    if (isOn)
        root.dispatcher.send(result_, {"turnOnMusic"});
    else
        root.runtime.audio.channel(root.audio.currentBackgroundChannel).fadeOut(300ms);
}

void SoundSwitches::click() const {
    if (click_ == Click::yes)
        root.audio.sfx(SFX.toggleButton);
}

} // namespace game
