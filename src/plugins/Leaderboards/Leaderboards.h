#pragma once

#include "brio/Root.h"
#include "engine/host/GameServices.h"

namespace plugins {

inline constexpr brio::Message<> loginEvent{"loginEvent"};
inline constexpr brio::Message<> logoutEvent{"logoutEvent"};

namespace keys {
/// False once the player has signed out, until the next sign-in.
inline constexpr brio::Key<bool> loginSuccess{"loginSuccess"};
} // namespace keys

/// The game service of the store that the build is made for. Boards and achievements go by the game's own names.
class Leaderboards : public brio::Plugin {
public:
    static constexpr std::string_view name = "Leaderboards";

    struct Parameters {
        /// The resource that maps the names to each store's identifiers.
        std::string json;
    };
    using Screen = engine::GameServices::Screen;

    Leaderboards(brio::Root& root, const Parameters& parameters);

    /// Starts signing in, unless signed in already.
    void init();
    /// Whether the player is signed in. On iOS every suspend ends that.
    bool isInitialized() const { return signedIn_; }
    /// Signed out, it starts signing in instead, and only GameCircle opens the screen afterwards.
    void show(Screen screen);

    // While signed out, or for a name that this store has no identifier for, these two do nothing and never call back.
    void score(std::string_view board, long long value, engine::Callback callback = {});
    void achieve(std::string_view achievement, double percent = 100, engine::Callback callback = {});

    /// A sign-in that the player asked for. It prompts at most once.
    void googleLogin();
    void googleLogout();
    /// Sends `loginEvent` or `logoutEvent`, as the service's connection really is.
    void checkStatus();

private:
    using Provider = engine::GameServices::Provider;
    using Identifiers = std::map<std::string, std::string, std::less<>>;

    void start(std::function<void(bool signedIn)> onReady);
    void awaitGameCircle();
    void onLoginResult(bool isError);
    void setSignedIn(bool signedIn);

    brio::Root& root_;
    engine::GameServices& service_;
    /// Nothing where there is no game service.
    std::optional<Provider> provider_;
    Identifiers leaderboards_;
    Identifiers achievements_;
    bool started_ = false;
    bool signedIn_ = false;
    std::optional<Screen> waitingScreen_;
    engine::Handle readinessCheck_;
    engine::Scope scope_;
};

} // namespace plugins
