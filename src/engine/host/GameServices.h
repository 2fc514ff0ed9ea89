#pragma once

#include <functional>
#include <string>

namespace engine {

/// A store's player accounts, leaderboards and achievements. Boards and achievements go by the store's identifiers.
class GameServices {
public:
    enum class Provider { gameCenter, googlePlay, gameCircle };
    enum class Screen { leaderboards, achievements };

    virtual ~GameServices() = default;

    /// Game Center and GameCircle sign the player in by themselves. Google Play Games waits for `login`.
    virtual void start(Provider provider, std::function<void(bool signedIn)> onReady) = 0;
    virtual bool isConnected() const = 0;
    /// May prompt the player.
    virtual void login(std::function<void(bool isError)> onResult) = 0;
    virtual void logout() = 0;

    virtual void submitScore(const std::string& board, long long score, std::function<void()> onDone) = 0;
    /// At 100 percent the service shows its completion banner.
    virtual void reportAchievement(const std::string& achievement, double percent, std::function<void()> onDone) = 0;
    virtual void show(Screen screen) = 0;
};

} // namespace engine
