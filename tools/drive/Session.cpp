/*
 * Runs the game in steps of one frame on a virtual clock. The accessors go through `launch`, which
 * builds the game on first use and afterwards returns the same one until `restart` drops it.
 * Waiting and input all end up in `step`, which moves the clock and then the game. `life_` decides
 * whether the game takes part: when it is suspended or has exited, time still passes but input is
 * dropped.
 */
#include "drive/Session.h"

#include "desktop/Folders.h"
#include "game/App.h"

namespace drive {

using namespace engine;

namespace {

// Rounds up to whole frames. The small subtraction keeps a floating-point error from adding one:
// 3.0000000001 frames give 3 steps, 3.2 give 4, and zero gives none.
int stepsIn(Duration time) {
    constexpr double rounding = 1e-6;
    return static_cast<int>(std::ceil(time / frameTime - rounding));
}

} // namespace

// The overrides are applied before the services and the app are built, so both start with them;
// that is why these two are optional. Members are destroyed in reverse order, the app before the
// services and the runtime it was built on.
struct Session::Launch {
    Launch(const Host& host, const std::map<std::string, std::string>& settings) : runtime(host) {
        for (const auto& [key, value] : settings)
            runtime.settings.override(key, value);
        app.emplace(runtime, services.emplace(runtime).interfaces());
    }

    Runtime runtime;
    std::optional<desktop::Services> services;
    std::optional<game::App> app;
};

// The renderer gets `this->log` because the parameter of that name has been moved from by then.
Session::Session(SessionOptions options, Log log)
    : log(std::move(log)), random(~options.seed), options_(std::move(options)),
      renderer_(options_.host.size.value_or(desktop::phoneScreen), this->log) {
    clock.seedValue = options_.seed;
}

// Defined here because `Launch` is incomplete in the header, and destroying its `unique_ptr` needs
// the whole type.
Session::~Session() = default;

Session::Launch& Session::launch() {
    if (!launch_) {
        const desktop::Options& host = options_.host;
        // The folder's name can show on the screen, so it is the same in every run.
        Files::Folders folders = desktop::findFolders(host.dataDir.empty() ? freshData_.path() / "data" : host.dataDir);
        if (!options_.resources.empty())
            folders.resource = options_.resources;
        launch_ = std::make_unique<Launch>(Host{.renderer = renderer_,
                                                .speaker = options_.speaker ? *options_.speaker : silence_,
                                                .clock = clock,
                                                .log = log,
                                                .folders = folders,
                                                .facts = desktop::factsOf(host.device, renderer_.outputSize()),
                                                .settingsFile = host.settingsFile},
                                           settings_);
        life_ = Life::running;
        launch_->runtime.send(SystemEvent::start);
    }
    return *launch_;
}

Runtime& Session::runtime() {
    return launch().runtime;
}

desktop::Services& Session::services() {
    return *launch().services;
}

game::App& Session::app() {
    return *launch().app;
}

// Asking for the runtime first launches the game, if need be, before the clock moves.
void Session::step() {
    Runtime& game = runtime();
    clock.elapsed += frameTime;
    if (life_ == Life::running)
        game.step();
    if (game.exitRequested())
        exit();
}

void Session::wait(Duration time) {
    for (int steps = stepsIn(time); steps > 0; --steps)
        step();
}

// Tests before the first step and again after the last. A limit of two steps means up to three
// tests, and a condition that already holds costs no step.
bool Session::waitUntil(const std::function<bool()>& holds, Duration limit) {
    for (int steps = stepsIn(limit); !holds(); --steps) {
        if (steps <= 0)
            return false;
        step();
    }
    return true;
}

void Session::touch(Touch::Phase phase, Point position) {
    if (Input& input = runtime().input; life_ == Life::running)
        input.post(Touch{.phase = phase, .position = position});
    step();
}

void Session::tap(Point position) {
    touch(Touch::Phase::began, position);
    touch(Touch::Phase::ended, position);
}

void Session::drag(Point from, Point to, Duration time) {
    touch(Touch::Phase::began, from);
    // At least one move is sent, even for a time of zero. Four steps from x 0 to 100 move to 25,
    // 50, 75 and 100, and the press and release add two more steps.
    const int steps = std::max(stepsIn(time), 1);
    for (int i = 1; i <= steps; ++i)
        touch(Touch::Phase::moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    touch(Touch::Phase::ended, to);
}

// The press and the release get a step each. If the press makes the game exit, the release isn't
// posted.
void Session::back() {
    for (const auto phase : {KeyEvent::Phase::down, KeyEvent::Phase::up}) {
        if (Input& input = runtime().input; life_ == Life::running)
            input.post(KeyEvent{KeyEvent::Key::back, phase});
        step();
    }
}

void Session::suspend() {
    if (Runtime& game = runtime(); life_ == Life::running) {
        life_ = Life::suspended;
        game.send(SystemEvent::suspend);
    }
}

void Session::resume() {
    if (Runtime& game = runtime(); life_ == Life::suspended) {
        life_ = Life::running;
        game.send(SystemEvent::resume);
    }
}

void Session::exit() {
    if (Runtime& game = runtime(); life_ != Life::exited) {
        life_ = Life::exited;
        game.send(SystemEvent::exit);
    }
}

// The old game gets its exit event before it is destroyed, and `launch` would return it unchanged
// if it weren't reset first. The seed goes up by one, so the new launch doesn't repeat the last
// one's, while the clock runs on.
void Session::restart() {
    exit();
    launch_.reset();
    ++clock.seedValue;
    launch();
}

// The running game comes first: if it rejects the key, the exception leaves `settings_` as it was.
void Session::overrideSetting(const std::string& key, const std::string& value) {
    if (launch_)
        launch_->runtime.settings.override(key, value);
    settings_[key] = value;
}

Bitmap Session::screenshot() {
    // A text is at its sharpest once it has been painted twice at one size.
    runtime().display.paint();
    runtime().render();
    return renderer_.gl().screenshot();
}

} // namespace drive
