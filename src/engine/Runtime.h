#pragma once

#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/display/Assets.h"
#include "engine/display/Display.h"
#include "engine/files/Settings.h"
#include "engine/host/Clock.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/time/Scheduler.h"

namespace engine {

/// One running program: everything between a host and a game. It knows no window, and no time but its own steps.
class Runtime {
public:
    /// Throws when the default settings or the host's own can't be read.
    explicit Runtime(const Host& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const DeviceFacts facts;
    const Clock& clock;
    Log& log;
    const Files files;
    Settings settings;
    /// The game's one source of chance.
    Random random;
    Scheduler scheduler;
    Assets assets;
    Audio audio;
    Physics physics;
    Display display;
    Input& input;

    Signal<void()> enterFrame;
    Signal<void(SystemEvent)> system;
    Signal<void()> resize;
    Signal<void(Orientation)> orientation;

    /// Game time since the start.
    Duration now() const { return scheduler.now(); }

    /// Asks the host to end the run, which it does after this step, with `SystemEvent::exit`.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // For the host.

    /// Advances by one sixtieth of a second.
    void step();
    void render();
    /// Tells the game of its life cycle, at once. The host takes no steps between a suspend and a resume.
    void send(SystemEvent event);

private:
    Renderer& renderer_;
    bool exitRequested_ = false;
};

} // namespace engine
