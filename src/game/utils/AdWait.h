#pragma once

#include "game/Root.h"
#include "plugins/Admob/Admob.h"

namespace game {

/// Shows an advertisement for a reward, and holds the screen until it has come or ten seconds have passed.
///
/// The owner subscribes to the reward's `GAME` message, and calls `end` when that arrives. A change of scene ends the
/// wait by itself.
class AdWait {
public:
    AdWait(Root& root, Scope& owner);

    /// Blocks touches and darkens `dimmer`, a black element of the scene. When no advertisement comes, it tells the
    /// player, ends the wait and calls `onNoAd`. In the simulator the reward is sent at once, from within this call.
    void start(plugins::AdReward reward, DisplayObject& dimmer, Callback onNoAd = {});
    /// Does nothing unless it is waiting.
    void end();
    bool isWaiting() const { return dimmer_ != nullptr; }

private:
    Root& root_;
    DisplayObject* dimmer_ = nullptr;
    Scope waiting_;
};

} // namespace game
