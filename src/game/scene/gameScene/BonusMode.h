#pragma once

#include "game/data/Campaign.h"
#include "game/events.h"
#include "game/scene/gameScene/Visit.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// The tables turned: the player drops objects on the rivals walking below, and must spare the own candidate.
class BonusMode {
public:
    explicit BonusMode(Visit& visit);

    /// In place of the visit's first mission.
    void openWithBonus();
    void startBonusMode();
    /// Drops an object, unless one is falling.
    void drop();

private:
    struct Rival {
        std::string skin;
        Sex sex;
        /// Held from the start of the intro, so that it is decoded by the time the rival walks in.
        std::shared_ptr<engine::Texture> sheet;
    };

    /// It is the first step of the tutorial.
    bool isFirstEver() const;
    void clearForBonus();
    void buildBonusTarget();
    void bonusIntro();
    Ref<DisplayObject> buildBonusBanner() const;
    void drawRivals();
    void startBonusPlay();
    void spawnCandidate(int index, const std::string& skin, Sex sex);
    void onCrushed(const CrushCandidate& candidate);
    void onLanded();
    void checkBonusWin();
    void decide(BonusState result);
    void finishBonusMode();

    Visit& visit_;
    std::vector<Rival> rivals_;
    Ref<Image> bonusTarget_;
    Ref<tidemark::spineWrapper> bonusArrow_;
};

} // namespace game
