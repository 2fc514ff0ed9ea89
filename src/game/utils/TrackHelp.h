#pragma once

#include <optional>
#include <string>

namespace game {

/// Two facts that last for one run of the game.
class TrackHelp {
public:
    /// Whether the card of the present tutorial step has been shown.
    bool hasSeenHelp() const { return seenHelp_; }
    void setSeenHelp(bool seen) { seenHelp_ = seen; }

    /// The name of the mission being played. Nothing before the first.
    const std::optional<std::string>& getLastLevel() const { return lastLevel_; }
    void setLastLevel(std::string name) { lastLevel_ = std::move(name); }

private:
    bool seenHelp_ = false;
    std::optional<std::string> lastLevel_;
};

} // namespace game
