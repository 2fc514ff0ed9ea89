#include "engine/Runtime.h"

#include "engine/host/Renderer.h"

namespace engine {

Runtime::Runtime(const Host& host)
    : facts(host.facts), clock(host.clock), log(host.log), files(host.folders), settings(files), scheduler(log),
      assets(files, host.renderer, log), display(scheduler, assets, host.renderer, facts.screenPixels),
      input(display.input()), renderer_(host.renderer) {
    if (!host.settingsFile.empty())
        settings.override(host.settingsFile);
    for (const auto& [name, file] : settings.section("fonts."))
        assets.addFont(name == "system" ? "" : name, file);
}

Runtime::~Runtime() {
    // Display objects go first, while all that they may use is still there.
    display.stage().remove();
    display.overlay().remove();
    scheduler.freeRetired();
}

void Runtime::step() {
    scheduler.beginStep();
    input.deliverPosted();
    scheduler.runTimers();
    enterFrame.emit();
    scheduler.runTransitions();
    scheduler.freeRetired();
}

void Runtime::render() {
    renderer_.draw(display.paint());
}

void Runtime::send(SystemEvent event) {
    if (event == SystemEvent::suspend)
        input.cancelTouches();
    system.emit(event);
}

} // namespace engine
