#pragma once

#include "game/scene/MenuScene.h"

namespace game {

/// Sound and music, the credits, help, the reset of all data, and restoring purchases.
class setting : public MenuScene {
public:
    /// "creditsButton", "helpButton", "resetButton" or "turnOnMusic".
    static constexpr brio::Message<Pressed> settingButton{"settingButton"};

    explicit setting(Root& root);

private:
    void build(const SceneParameters&) override;
    void addPanel();
    void onSettingButton(std::string_view buttonName);
    /// Shows an alert whose second button does `action`.
    void confirm(std::string heading, std::string question, std::vector<std::string> buttons, Callback action);
    void resetData();
    void restorePurchases();

    bool inCredits_ = false;
};

} // namespace game
