#pragma once

#include "desktop/services/LocalFile.h"
#include "engine/host/GameServices.h"
#include "engine/time/Scope.h"

#include <map>

namespace engine {
class Group;
}

namespace desktop {

class Overlay;

/// One player's sign-in, best scores and achievements, kept on disk. It needs no account, so it never prompts.
class LocalGameServices : public engine::GameServices {
public:
    LocalGameServices(engine::Runtime& runtime, Overlay& overlay, engine::BackgroundWriter& writer);

    void start(Provider provider, std::function<void(bool)> onReady) override;
    bool isConnected() const override { return started_ && record_.signedIn; }
    void login(std::function<void(bool)> onResult) override;
    void logout() override { setSignedIn(false); }
    void submitScore(const std::string& board, long long score, std::function<void()> onDone) override;
    void reportAchievement(const std::string& achievement, double percent, std::function<void()> onDone) override;
    void show(Screen screen) override;

private:
    /// A board or an achievement, as a store's console would describe it.
    struct Entry {
        std::string id;
        std::string title;
        std::string description;
    };
    struct Record {
        bool signedIn = false;
        std::map<std::string, long long> scores;
        std::map<std::string, double> percents;
    };

    std::vector<Entry> entries(const char* kind) const;
    double percentOf(const std::string& achievement) const;
    void setSignedIn(bool signedIn);
    void save() const;
    void drawScores(engine::Group& body) const;
    void drawAchievements(engine::Group& body) const;

    engine::Runtime& runtime_;
    Overlay& overlay_;
    LocalFile file_;
    Record record_;
    bool started_ = false;
    engine::Scope scope_;
};

} // namespace desktop
