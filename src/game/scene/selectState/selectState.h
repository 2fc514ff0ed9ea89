#pragma once

#include "game/scene/MenuScene.h"
#include "game/utils/AdWait.h"

namespace game {

class SkipPopup;
class vCoinPanel;

/// The campaign map: three states to choose from, and the countdown to the next three.
class selectState : public MenuScene {
public:
    explicit selectState(Root& root);

private:
    void build(const SceneParameters&) override;
    void revealed() override;
    void addTrail();
    void addSkipGroup();
    /// In place of those before.
    void addStateButtons();
    void onStateTap(const std::string& key, int rank);

    /// Corrected by the time service, once that has answered.
    Instant now() const;
    bool needsNewDraw() const;
    void drawCampaignStates(bool force);
    void redrawStates();
    void countdownTick();

    void openSkipOffer();
    void closeSkipOffer();
    void onSkipResult(std::string_view buttonName);
    void onAdReset();
    vCoinPanel& coinPanel() const;

    AdWait adWait_{root, scope()};
    Instant lastDraw_;
    Ref<vAvatar> hero_;
    /// The three buttons and their heading.
    Ref<Group> offer_;
    Ref<Text> countdown_;
    Ref<SkipPopup> skipPopup_;
    bool tapped_ = false;
};

} // namespace game
