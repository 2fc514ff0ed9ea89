/*
 * Ties the engine's parts together and drives them one step at a time. Listeners and timers run
 * before transitions, physics and sound, so what they change takes effect within the same step.
 */
#include "engine/Runtime.h"

#include "engine/host/Renderer.h"

namespace engine {

Runtime::Runtime(const Host& host)
    : facts(host.facts), clock(host.clock), log(host.log), files(host.folders), settings(files), scheduler(log),
      assets(files, host.renderer, log), audio(files, host.speaker, log),
      display(scheduler, assets, host.renderer, facts.screenPixels), input(display.input()), renderer_(host.renderer) {
    // Read after the defaults, and before the fonts, so that the host's file can change those too.
    if (!host.settingsFile.empty())
        settings.override(host.settingsFile);
    for (const auto& [name, file] : settings.section("fonts."))
        assets.addFont(name == "system" ? "" : name, file);
}

Runtime::~Runtime() {
    // Display objects go first, while all that they may use is still there.
    display.stage().remove();
    display.overlay().remove();
    // Frees what the two removals retired, while the members it may refer to still exist.
    scheduler.freeRetired();
    audio.stop();
}

void Runtime::step() {
    scheduler.beginStep();
    input.deliverPosted();
    scheduler.runTimers();
    enterFrame.emit();
    scheduler.runTransitions();
    physics.step();
    audio.step();
    // Comes last, when none of this step's callbacks is still running.
    scheduler.freeRetired();
}

void Runtime::render() {
    renderer_.draw(display.paint());
}

void Runtime::send(SystemEvent event) {
    // Touches end before the game hears of the suspend.
    if (event == SystemEvent::suspend)
        input.cancelTouches();
    if (event == SystemEvent::suspend || event == SystemEvent::resume)
        audio.setSuspended(event == SystemEvent::suspend);
    system.emit(event);
}

} // namespace engine
