#pragma once

#include "game/scene/MenuScene.h"

namespace game {

class HeroCollection;
class vCoinPanel;

/// Every costume: to wear, to buy, or to win in the voting booth.
class shop : public MenuScene {
public:
    explicit shop(Root& root);

private:
    void build(const SceneParameters& parameters) override;
    void leave() override;
    void addPrize();
    void addExplanation();
    void addCharityPanel();

    void onHeroState(const HeroState& state);
    void onBuy();
    void onPrize();
    void onGacha();
    /// Goes back, in the costume that the player came in.
    void leaveShop();
    void goBack() const;

    bool fromTitle_ = false;
    brio::MaybeText enteringAvatar_, enteringCostume_;
    /// The store has yet to answer, and the shop stays until it has.
    bool purchasing_ = false;

    Ref<HeroCollection> heroes_;
    Ref<vCoinPanel> coinPanel_;
    Ref<DisplayObject> prizeSquare_, prizeButton_, explanation_, booth_;
};

} // namespace game
