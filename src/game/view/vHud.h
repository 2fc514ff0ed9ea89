#pragma once

#include "game/view/View.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// What the play scene shows over the field. The scene writes the texts, and shows and hides the groups.
class vHud : public View {
public:
    explicit vHud(Root& root);

    /// Not a child of the HUD: the scene inserts it into its own group, and makes it a button.
    Ref<Image> pauseBtn;

    Ref<Group> scoreInfo;
    Ref<Text> scoreAmt;
    Ref<Text> scoreAmtShadow;

    /// Never visible.
    Ref<Group> stoppedInfo;
    Ref<Text> stoppedAmt;

    /// The mission's progress, on one of three panels. All start transparent.
    Ref<Group> goalInfo;
    Ref<Image> hitsBkg;
    Ref<Image> survivalBkg;
    Ref<Image> collectBkg;
    Ref<Text> remainingAmt;

    /// The points still needed in a points mission.
    Ref<Group> targetInfo;
    Ref<Image> pointsBkg;
    Ref<Text> remainingTxt;

    /// The points of the last hit.
    Ref<Group> scoreEffect;
    Ref<Text> addScoreTxt;

    /// The combo.
    Ref<Group> multiEffect;
    Ref<Text> multiplierTxt;

    /// The cheer for a hit in the sweet spot; its animation is "appear".
    Ref<tidemark::spineWrapper> sweetTxt;
    Ref<Text> countDownTxt;
    Ref<brio::Paragraph> msgTxt;

private:
    void addScore();
    void addStoppedCount();
    void addGoals();
    void addCallouts();
};

} // namespace game
