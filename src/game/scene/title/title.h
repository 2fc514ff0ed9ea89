#pragma once

#include "game/scene/MenuScene.h"
#include "game/scene/title/MoreGamesPage.h"

namespace game {

class GameModePopup;
class GenericPopup;
class QuitPopup;

/// The hub: the way to the campaign, the shop, the settings and Election Central.
class title : public MenuScene {
public:
    explicit title(Root& root);

private:
    void build(const SceneParameters& parameters) override;
    void leave() override;
    void addArt();
    void connectGameServices();
    void startMusic(bool noIntro);
    void showElectionHint();

    void openGameModes();
    void onModeButton(std::string_view buttonName);
    void startCampaign();
    void openElectionCentral();
    void payFirstVisit();
    void openShirtPromotion();
    void onPromoButton(std::string_view buttonName);
    void onBackKey();
    void onQuitButton(std::string_view buttonName);

    MoreGamesPage moreGames_{root};
    /// Stays set while it fades out, so that the back key that closed it does nothing else.
    Ref<GameModePopup> modePopup_;
    Ref<GenericPopup> promotion_;
    Ref<QuitPopup> quitPopup_;
    Ref<Image> hint_;
    Handle introTimer_;
    bool inElectionCentral_ = false;
    /// The player may sign out on the game service's own screens.
    bool visitingGameServices_ = false;
};

} // namespace game
