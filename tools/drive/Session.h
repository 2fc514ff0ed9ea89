#pragma once

#include "desktop/Options.h"
#include "desktop/gl/OffscreenRenderer.h"
#include "desktop/services/Services.h"
#include "engine/Runtime.h"
#include "engine/host/Speaker.h"
#include "engine/host/VirtualClock.h"
#include "support/TempFolder.h"

namespace game {
class App;
}

namespace drive {

struct SessionOptions {
    /// Without a data folder it is a fresh one, and without a size the screen has a pixel for each content unit.
    desktop::Options host;
    std::uint64_t seed = 1;
    /// In place of the game's own, when given.
    std::filesystem::path resources;
    /// None is silent. It must outlive the session.
    engine::Speaker* speaker = nullptr;
};

/// The real game on a device of its own: no window, no sound, and a clock that moves only with its steps. The game
/// is launched when it is first needed, so the clock and the settings can be arranged before.
class Session {
public:
    explicit Session(SessionOptions options = {}, engine::Log log = {});
    virtual ~Session();

    engine::Log log;
    engine::VirtualClock clock;
    /// For whoever plays. The game has its own.
    engine::Random random;

    // What these return is good until a restart.
    engine::Runtime& runtime();
    desktop::Services& services();
    game::App& app();
    desktop::OffscreenRenderer& renderer() { return renderer_; }

    /// Only the clock moves while the game is suspended or has exited.
    virtual void step();
    void wait(engine::Duration time);
    /// Steps until `holds` does. False when the limit is reached first.
    bool waitUntil(const std::function<bool()>& holds, engine::Duration limit = std::chrono::seconds(120));

    // Each of these takes the steps that deliver it. Positions are in content units.
    void touch(engine::Touch::Phase phase, engine::Point position);
    void tap(engine::Point position);
    void drag(engine::Point from, engine::Point to, engine::Duration time);
    void back();

    void suspend();
    void resume();
    /// Ends the game as closing its window does.
    void exit();
    /// Ends the game, if it still runs, and launches it again on the same data.
    void restart();
    bool hasExited() const { return life_ == Life::exited; }

    /// Also for later launches. Throws for an unknown key, at the launch at the latest.
    void overrideSetting(const std::string& key, const std::string& value);
    engine::Bitmap screenshot();

private:
    enum class Life { running, suspended, exited };
    struct Launch;

    Launch& launch();

    SessionOptions options_;
    support::TempFolder freshData_;
    desktop::OffscreenRenderer renderer_;
    engine::SilentSpeaker silence_;
    std::map<std::string, std::string> settings_;
    Life life_ = Life::running;
    std::unique_ptr<Launch> launch_;
};

} // namespace drive
